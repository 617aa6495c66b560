#pragma once
// The boxes a window shows read-only, as a user tries them: a digit, a
// letter, a paste, Ctrl+H and F3 pressed in the box change neither what it
// shows nor the record behind it, and start no edit.  A data-aware box the
// form's design makes read-only must show read-only (its design kept over
// the state of its data set).
//
// The designs are read from the source tree: for each design, the names
// of its boxes with "readOnly" set, under the design's class (lower case),
// so that a box is matched through the form above it (of the design's
// class, or of a class derived from it).  A paste is tried as the box's
// own menu offers it ("Colar" pressed when enabled): Ctrl+V in a read-only
// box is the window's shortcut.
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <utility>
#include <map>
#include <set>
#include <vector>

#include "app/tests/controles_sem_nome.h"
#include "app/tests/inspecao_janela.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_formulario.h"
#include "testsupport/pasta_teste.h"

namespace somente_leitura_janela {

using Caixas = std::map<QString, std::set<QString>>;   // design (lower case) -> box names

inline void LerDesenho(const QString& arquivo, Caixas& caixas) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return;
  QXmlStreamReader xml(&f);
  QString dono;                  // the design's class
  std::vector<QString> pilha;    // the widgets open around the reader
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("class") && pilha.empty()) dono = xml.readElementText().toLower();
      else if (xml.name() == QLatin1String("widget"))
        pilha.push_back(xml.attributes().value(QLatin1String("name")).toString()); else if (xml.name() == QLatin1String("property") && !pilha.empty() &&
                 xml.attributes().value(QLatin1String("name")) == QLatin1String("readOnly")) {
        xml.readNextStartElement();
        if (xml.name() == QLatin1String("bool") && xml.readElementText() == QLatin1String("true"))
          caixas[dono].insert(pilha.back());
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
      pilha.pop_back();
    }
  }
}

inline const Caixas& DoDesenho() {
  static const Caixas caixas = [] {
    Caixas c;
    QDirIterator it(PastaTeste::Fontes(), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) LerDesenho(it.next(), c);
    return c;
  }();
  return caixas;
}

// The design of a form above the box (its class or a class it derives
// from) makes the box read-only.
inline bool SomenteLeituraNoDesenho(const QWidget& caixa) {
  const Caixas& d = DoDesenho();
  auto marca = [&](const QString& dono) {
    const auto i = d.find(dono.toLower());
    return i != d.end() && i->second.count(caixa.objectName());
  };
  for (const QWidget* w = caixa.parentWidget(); w; w = w->parentWidget()) {
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
      if (marca(QString::fromLatin1(m->className()))) return true;
  }
  return false;
}

inline bool SomenteLeitura(const QWidget& w) {
  if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->isReadOnly();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(&w)) return m->isReadOnly();
  return false;
}

inline QString Texto(const QWidget& w) {
  if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(&w)) return m->toPlainText();
  return {};
}

// What the box shows and what its record holds, to be compared after a key.
struct Retrato {
  QString texto, campo;
  std::vector<std::pair<QPointer<TDataSet>, TDataSetState>> estados;
  bool operator==(const Retrato&) const = default;
};

inline Retrato Retratar(const QWidget& caixa, const std::vector<QPointer<TDataSet>>& conjuntos) {
  Retrato r{Texto(caixa), {}, {}};
  if (auto* c = dynamic_cast<const TControleDeCampo*>(&caixa); c && c->Field()) r.campo = c->Field()->AsString();
  for (const QPointer<TDataSet>& ds : conjuntos)
    if (ds) r.estados.emplace_back(ds, ds->State());
  return r;
}

// "Colar" of the box's own context menu, pressed when the menu enables it.
inline void ColarPeloMenu(QWidget& caixa) {
  QMenu* menu = nullptr;
  if (auto* e = qobject_cast<QLineEdit*>(&caixa)) menu = e->createStandardContextMenu();
  else if (auto* m = qobject_cast<QPlainTextEdit*>(&caixa)) menu = m->createStandardContextMenu();
  if (!menu) return;
  if (auto* colar = menu->findChild<QAction*>(QStringLiteral("edit-paste")); colar && colar->isEnabled()) colar->trigger();
  delete menu;
}

struct Tecla {
  const char* nome;
  Qt::Key tecla;
  Qt::KeyboardModifiers mod;
};
inline constexpr Tecla kTeclas[] = {
    {"9", Qt::Key_9, Qt::NoModifier},         {"A", Qt::Key_A, Qt::NoModifier},
    {"colar", Qt::Key_unknown, Qt::NoModifier}, {"Del", Qt::Key_Delete, Qt::NoModifier},
    {"Ctrl+H", Qt::Key_H, Qt::ControlModifier}, {"F3", Qt::Key_F3, Qt::NoModifier},
};

// Every box of the window (not of a window opened over it) shown read-only
// that the focus reaches, and every data-aware box its design makes
// read-only.  aberta tells what a key opened (empty: nothing); desfazer
// gives up an edit a key started.  Faults go into falhas.
inline void Conferir(const QString& caminho, QWidget& form, const std::function<QString()>& aberta,
                     const std::function<void()>& desfazer, std::vector<Falha>& falhas, int& conferidas) {
  TForm* dono = FormularioDe(&form);
  if (!dono) return;
  std::vector<QPointer<QWidget>> caixas;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)) continue;
    if (!w->isVisibleTo(&form) || !w->isEnabled() || ParteDeOutroControle(*w) || FormularioDe(w) != dono) continue;
    if (!SomenteLeitura(*w)) {
      if (dynamic_cast<TControleDeCampo*>(w) && SomenteLeituraNoDesenho(*w))
        falhas.push_back({caminho, QStringLiteral("caixa somente leitura no desenho aceita edição"), w->objectName(), {}});
      continue;
    }
    if (w->focusPolicy() & Qt::ClickFocus) caixas.emplace_back(w);
  }
  std::vector<QPointer<TDataSet>> conjuntos;
  for (TDataSet* ds : dono->findChildren<TDataSet*>()) conjuntos.emplace_back(ds);
  for (const QPointer<QWidget>& caixa : caixas) {
    if (!caixa || !caixa->isVisible() || !caixa->isEnabled()) continue;
    ++conferidas;
    for (const Tecla& t : kTeclas) {
      // A key the window gives the box itself (F3 on a search's name opens
      // the search) is the window's own command, not a change of the box.
      if (t.tecla != Qt::Key_unknown && t.mod == Qt::NoModifier && TeclaDoControle(caixa, t.tecla)) continue;
      QApplication::setActiveWindow(caixa->window());
      caixa->setFocus(Qt::OtherFocusReason);
      QGuiApplication::clipboard()->setText(QStringLiteral("7"));
      const Retrato antes = Retratar(*caixa, conjuntos);
      if (t.tecla == Qt::Key_unknown) ColarPeloMenu(*caixa);
      else QTest::keyClick(caixa, t.tecla, t.mod);
      if (!caixa) break;
      const QString abriu = aberta();
      const Retrato depois = Retratar(*caixa, conjuntos);
      if (!abriu.isEmpty() || !(antes == depois)) {
        const QString mudou = !abriu.isEmpty()          ? QStringLiteral("abriu ") + abriu
                              : antes.texto != depois.texto ? QStringLiteral("mostra ") + depois.texto
                              : antes.campo != depois.campo ? QStringLiteral("gravou ") + depois.campo
                                                            : QStringLiteral("começou uma edição");
        falhas.push_back({caminho, QStringLiteral("caixa somente leitura muda por ") + QString::fromLatin1(t.nome),
                          caixa->objectName(), mudou});
        desfazer();
        break;   // one fault per box
      }
    }
  }
}

}  // namespace somente_leitura_janela
