#!/usr/bin/python3
"""A minimal desktop notification server for tests: logs each Notify and CloseNotification to
the file named on the command line, and clicks (ActionInvoked "default") every notification
titled "Click me"."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

LOG = sys.argv[1]
READY = sys.argv[2]


def log(line):
    with open(LOG, "a") as f:
        f.write(line + "\n")


class Server(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.next_id = 0

    @dbus.service.method("org.freedesktop.Notifications", in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method("org.freedesktop.Notifications", in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("listener", "tindlers-tests", "1", "1.2")

    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.next_id += 1
        nid = self.next_id
        log("notify %s|%s|%s|%s" % (app, summary, body, ",".join(actions[0::2])))
        if summary == "Click me":
            GLib.timeout_add(50, self.click, nid)
        return dbus.UInt32(nid)

    def click(self, nid):
        self.ActionInvoked(dbus.UInt32(nid), "default")
        return False

    @dbus.service.method("org.freedesktop.Notifications", in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        log("close %d" % nid)
        self.NotificationClosed(dbus.UInt32(nid), dbus.UInt32(3))

    @dbus.service.signal("org.freedesktop.Notifications", signature="us")
    def ActionInvoked(self, nid, action):
        pass

    @dbus.service.signal("org.freedesktop.Notifications", signature="uu")
    def NotificationClosed(self, nid, reason):
        pass


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.Notifications", bus)
server = Server(bus)
open(READY, "w").close()
GLib.MainLoop().run()
