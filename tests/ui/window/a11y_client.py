#!/usr/bin/python3
"""A screen reader's side of the accessibility test: it reads the app's tree
over the AT-SPI bus and presses what it is told to, as a screen reader does.

One JSON object a line on stdin, one answer a line on stdout:
  {"list": true}            -> {"objects": [{"path", "name", "role", "states": [lo, hi], "actions": [...]}]}
                               every object of the app that is showing, depth first
  {"do": PATH, "action": I} -> {"done": true} once the action has been run
"""
import json
import sys

import dbus

ACC = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
SHOWING = 25


def connect():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def app_root(bus, pid):
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    driver = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"), "org.freedesktop.DBus")
    for name, path in registry.GetChildren(dbus_interface=ACC):
        try:
            if int(driver.GetConnectionUnixProcessID(name)) == pid:
                return str(name), str(path)
        except dbus.DBusException:
            continue
    return None


def showing(states):
    return bool(int(states[0]) & (1 << SHOWING))


def walk(bus, name, path, out):
    obj = bus.get_object(name, path, introspect=False)
    acc = dbus.Interface(obj, ACC)
    states = acc.GetState()
    if path != "/org/a11y/atspi/accessible/root" and not showing(states):
        return  # nothing under a hidden object is offered
    props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
    entry = {
        "path": str(path),
        "name": str(props.Get(ACC, "Name")),
        "role": str(acc.GetRoleName()),
        "states": [int(states[0]), int(states[1]) if len(states) > 1 else 0],
        "actions": [],
    }
    if ACTION in [str(i) for i in acc.GetInterfaces()]:
        action = dbus.Interface(obj, ACTION)
        entry["actions"] = [str(a[0]) for a in action.GetActions()]
    out.append(entry)
    for child_name, child_path in acc.GetChildren():
        try:
            walk(bus, str(child_name), str(child_path), out)
        except dbus.DBusException as e:
            # Let go of by the app between the two calls (a hidden screen
            # whose phase ended): gone, so nothing of it is offered.
            if e.get_dbus_name() != "org.freedesktop.DBus.Error.UnknownObject":
                raise


def main():
    pid = int(sys.argv[1])
    bus = connect()
    root = None
    for line in sys.stdin:
        cmd = json.loads(line)
        try:
            if root is None:
                root = app_root(bus, pid)
                if root is None:
                    print(json.dumps({"error": "the app is not on the accessibility bus"}), flush=True)
                    continue
            if "list" in cmd:
                out = []
                walk(bus, root[0], root[1], out)
                print(json.dumps({"objects": out}), flush=True)
            elif "do" in cmd:
                obj = bus.get_object(root[0], cmd["do"], introspect=False)
                ok = dbus.Interface(obj, ACTION).DoAction(dbus.Int32(cmd["action"]))
                print(json.dumps({"done": bool(ok)}), flush=True)
        except Exception as e:  # every failure is an answer, never a silent exit
            print(json.dumps({"error": type(e).__name__ + ": " + str(e)}), flush=True)


if __name__ == "__main__":
    main()
