#!/usr/bin/env python3
"""The time from a double click on a window's title bar (the window manager
maximises or restores the window) to the screen standing as it ends, with a
key typed right after the click showing: the screen is read (the root
window, through shared memory where the display offers it) again and again
until SPAN seconds after the click; the pictures seen in the last second
(the caret blinking in them) are the end, and the time is that of the first
reading that shows one of them.

A reading costs the X server a copy of the screen into the shared segment
(under a millisecond at 1280x1024) and the reader a checksum of it (about
3 ms), so the readings follow the screen closely and take little from what
is measured. Through the socket (XGetImage), each cost the server and the
reader 10-20 ms: a maximise was seen two or three readings late.

    size_to_echo.py X Y KEY [SPAN]

X, Y: the point of the title bar to double-click; KEY: the key's name as X
names it (e.g. 7). Prints: milliseconds to the end, the readings and the
different pictures seen on the way (libX11 and libXtst through ctypes).
"""
import ctypes
import sys
import time
import zlib

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xext = ctypes.CDLL("libXext.so.6")
libc = ctypes.CDLL(None)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XShmSegmentInfo(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int), ("shmaddr", ctypes.c_void_p),
                ("readOnly", ctypes.c_int)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDefaultVisual.restype = ctypes.c_void_p
x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
xext.XShmQueryExtension.argtypes = [ctypes.c_void_p]
xext.XShmCreateImage.restype = ctypes.POINTER(XImage)
xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_void_p,
                                 ctypes.POINTER(XShmSegmentInfo), ctypes.c_uint, ctypes.c_uint]
xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.POINTER(XShmSegmentInfo)]
xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XImage), ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
libc.shmat.restype = ctypes.c_void_p
libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
IPC_PRIVATE = 0
IPC_CREAT = 0o1000
IPC_RMID = 0


def shared_reader(dpy, root, width, height):
    """A function that reads the screen into a shared segment and returns its
    checksum, or None where the display cannot share memory with us."""
    if not xext.XShmQueryExtension(dpy):
        return None
    info = XShmSegmentInfo()
    image = xext.XShmCreateImage(dpy, x11.XDefaultVisual(dpy, 0), x11.XDefaultDepth(dpy, 0), ZPIXMAP, None,
                                 ctypes.byref(info), width, height)
    if not image:
        return None
    size = image.contents.bytes_per_line * image.contents.height
    info.shmid = libc.shmget(IPC_PRIVATE, size, IPC_CREAT | 0o600)
    if info.shmid < 0:
        return None
    info.shmaddr = libc.shmat(info.shmid, None, 0)
    image.contents.data = info.shmaddr
    attached = xext.XShmAttach(dpy, ctypes.byref(info))
    x11.XSync(dpy, 0)
    libc.shmctl(info.shmid, IPC_RMID, None)  # removed once the server and we let go of it
    if not attached:
        return None
    pixels = (ctypes.c_char * size).from_address(info.shmaddr)

    def reading():
        # (The image refers to info, which must live as long as it does.)
        xext.XShmGetImage(dpy, root, image, 0, 0, ALL_PLANES)
        return zlib.crc32(pixels) if info.shmseg else None

    return reading


def main():
    x, y, key = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    span = float(sys.argv[4]) if len(sys.argv) > 4 else 3.0
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("no display")
    root = x11.XDefaultRootWindow(dpy)
    width, height = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
    keycode = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(key.encode()))

    def socket_reading():
        image = x11.XGetImage(dpy, root, 0, 0, width, height, ALL_PLANES, ZPIXMAP)
        size = image.contents.bytes_per_line * image.contents.height
        digest = zlib.crc32(ctypes.string_at(image.contents.data, size))
        x11.XFree(image.contents.data)
        x11.XFree(image)
        return digest

    reading = shared_reader(dpy, root, width, height) or socket_reading

    xtst.XTestFakeMotionEvent(dpy, -1, x, y, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.3)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.08)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    xtst.XTestFakeKeyEvent(dpy, keycode, 1, 0)
    xtst.XTestFakeKeyEvent(dpy, keycode, 0, 0)
    x11.XFlush(dpy)
    start = time.monotonic()
    seen = []
    while True:
        now = time.monotonic() - start
        if now > span:
            break
        seen.append((now, reading()))
    end = {digest for at, digest in seen if at > span - 1.0}
    first = next(at for at, digest in seen if digest in end)
    pictures = len({digest for at, digest in seen if at <= first})
    print(f"{first * 1000:.0f} ms, {len(seen)} readings, {pictures} pictures")


main()
