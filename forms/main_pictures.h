#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's pictures, drawn by the program at the screen's pixel ratio so that
// they stay crisp on any scale.
namespace MainPictures {
QIcon selectService(); // 10 x 9: a small menu arrow
QIcon minimize(); // 11 x 9: the bar of "to the tray"
QIcon close(); // 11 x 9: a cross
QPixmap selectUser(qreal ratio); // 11 x 14: a person
QIcon statistic(); // 14 x 14: a bar chart
QIcon start(); // 12 x 12: a green triangle
QIcon stop(); // 12 x 12: a red square
QIcon options(); // 14 x 14: ticked boxes
}
