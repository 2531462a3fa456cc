# Debian 12 packages, by what needs them. Sourced by run.sh and test.sh.
# The DejaVu fonts are those Debian's desktops install: the window tests measure texts in them
# (the condensed face is in -extra). Qt's Linguist tools build the translations; Qt's own
# texts in those languages come from qt6-translations-l10n.
HV_BUILD_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev
  qt6-qpa-plugins libx11-dev libxss-dev libsndfile1-dev librsvg2-bin
  fonts-dejavu-core fonts-dejavu-extra
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
# End-to-end tests: a virtual X server with a tray host and a window manager with a panel
# (icewm), a private D-Bus, an accessibility bus, X tools to drive the program, a null sound
# sink, the validators of the desktop and AppStream files, and the layout check of the sources. (Never dbus-x11: it starts stray
# buses.) The screen savers of the Xfce, LXQt and MATE sessions, which the program must notice.
# The panels and window managers of those sessions, whose trays the program's icon must work
# in (marco needs the mouse settings' schema of mate-settings-daemon-common). A small font
# with Japanese and Chinese glyphs (1.6 MB) for the windows in those languages.
HV_E2E_PACKAGES="xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick trayer icewm
  dbus-daemon pulseaudio pulseaudio-utils sox at-spi2-core python3-pyatspi
  desktop-file-utils appstream clang-format xscreensaver mate-screensaver
  xfce4-panel xfwm4 lxqt-panel openbox mate-panel marco mate-settings-daemon-common
  fonts-wqy-microhei"

# The Debian package: debhelper builds it, lintian checks it.
HV_PACKAGE_PACKAGES="debhelper lintian"

# Installs those of the given packages that are missing, with Debian's apt-get only.
hv_install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
    $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}
