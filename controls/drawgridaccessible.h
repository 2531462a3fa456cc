#pragma once

// The owner-drawn grid as assistive technology reads it: a table of rows and columns whose
// cells are table cells named by the grid's cell texts, with column and row descriptions.

class QAccessibleInterface;
class QObject;
class QString;

namespace DrawGridAccessible {

// The accessibility factory for the grid; installed once, by the first grid made.
QAccessibleInterface* factory(const QString& className, QObject* object);
void install();

} // namespace DrawGridAccessible
