#include "platform/num_lock.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

bool LigarNumLock() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* tela = x11 ? x11->display() : nullptr;
  if (!tela) return false;
  const unsigned int mascara = XkbKeysymToModifiers(tela, XK_Num_Lock);
  XkbStateRec estado;
  if (mascara == 0 || XkbGetState(tela, XkbUseCoreKbd, &estado) != Success) return false;
  if (estado.locked_mods & mascara) return false;
  XkbLockModifiers(tela, XkbUseCoreKbd, mascara, mascara);
  XFlush(tela);
  return true;
#else
  return false;
#endif
}
