#include "foundation/geral/estado_componentes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

#include "foundation/geral/edit_find.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"

namespace {
const QChar kSeparador(7);
const QString kUm = QStringLiteral("1");
const QString kZero = QStringLiteral("0");

QString Marca(bool marcado) { return marcado ? kUm : kZero; }

// A check list box is a list whose items carry check marks (every item of
// a plain list may be checkable; only a check list's items have a state).
bool ListaMarcavel(const QListWidget* l) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->data(Qt::CheckStateRole).isValid()) return true;
  return false;
}

QStringList Itens(const QListWidget* l) {
  QStringList itens;
  for (int i = 0; i < l->count(); ++i) itens << l->item(i)->text();
  return itens;
}

QString EstadoLista(const QListWidget* l) {
  if (!ListaMarcavel(l)) return Itens(l).join(kSeparador);
  QStringList linhas;
  for (int i = 0; i < l->count(); ++i)
    linhas << l->item(i)->text() + u'=' + Marca(l->item(i)->checkState() == Qt::Checked);
  return linhas.join(kSeparador);
}

// tOrder: its "field|caption" items, a TAB, then one mark per item.
QString EstadoOrdem(const tOrder* o) {
  QString marcas;
  for (int i = 0; i < o->count(); ++i) marcas += Marca(o->item(i)->checkState() == Qt::Checked);
  return o->Itens().join(kSeparador) + u'\t' + marcas;
}

QAbstractButton* BotaoMarcavel(QObject* c) {
  if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) return static_cast<QAbstractButton*>(c);
  return nullptr;
}

QAction* ItemDeMenu(QObject* c) {
  QAction* a = AcaoDoItem(c);
  return a && !a->isSeparator() ? a : nullptr;
}

// A date mask: two, two and four digits ("99/99/9999" as written in the
// dictionary, in either digit kind once converted).
bool MascaraData(const QLineEdit* e) {
  static const QRegularExpression data(QStringLiteral("[09]{2}/[09]{2}/[09]{4}"));
  return data.match(e->inputMask().section(u';', 0, 0)).hasMatch();
}

// A search field takes its Text, a plain edit its text.
EstadoRestaurado RestaurarEdit(QObject* c, const QString& salvo) {
  const QString texto = salvo.trimmed();
  const bool aparado = texto != salvo;
  const EstadoRestaurado nada = aparado ? EstadoRestaurado::Aparado : EstadoRestaurado::Nada;
  const EstadoRestaurado feito = aparado ? EstadoRestaurado::Aparado : EstadoRestaurado::Restaurado;
  if (texto.isEmpty()) return nada;
  if (auto* busca = qobject_cast<tEditFind*>(c)) {
    busca->SetText(texto);
    return feito;
  }
  auto* e = static_cast<QLineEdit*>(c);
  if (MascaraData(e) && texto.size() != 10) return nada;
  e->setText(texto);
  return feito;
}

bool MesmoConjunto(QStringList a, QStringList b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

void ReordenarLista(QListWidget* l, const QStringList& ordem) {
  for (int destino = 0; destino < ordem.size(); ++destino)
    for (int i = destino; i < l->count(); ++i)
      if (l->item(i)->text() == ordem[destino]) {
        l->insertItem(destino, l->takeItem(i));
        break;
      }
}

void MarcarLista(QListWidget* l, const QString& salvo) {
  for (const QString& linha : salvo.split(kSeparador)) {
    const qsizetype igual = linha.lastIndexOf(u'=');
    if (igual < 0) continue;
    const QString item = linha.left(igual);
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text() == item)
        l->item(i)->setCheckState(linha.mid(igual + 1) == kUm ? Qt::Checked : Qt::Unchecked);
  }
}

EstadoRestaurado RestaurarOrdem(tOrder* o, const QString& salvo) {
  const QStringList itens = salvo.section(u'\t', 0, 0).split(kSeparador);
  const QString marcas = salvo.section(u'\t', 1);
  if (!MesmoConjunto(itens, o->Itens())) return EstadoRestaurado::Nada;
  o->SetItens(itens);
  for (int i = 0; i < o->count(); ++i)
    o->item(i)->setCheckState(marcas.mid(i, 1) == kUm ? Qt::Checked : Qt::Unchecked);
  return EstadoRestaurado::Restaurado;
}

EstadoRestaurado RestaurarLista(QListWidget* l, const QString& salvo) {
  if (ListaMarcavel(l)) {
    MarcarLista(l, salvo);
    return EstadoRestaurado::Restaurado;
  }
  const QStringList ordem = salvo.split(kSeparador);
  if (!MesmoConjunto(ordem, Itens(l))) return EstadoRestaurado::Nada;
  ReordenarLista(l, ordem);
  return EstadoRestaurado::Restaurado;
}

int Inteiro(const std::optional<QString>& salvo, int padrao) {
  return salvo ? ConverterInteiro(*salvo) : padrao;
}
}  // namespace

bool EstadoComponente(const QObject* componente, QString& valor) {
  auto* c = const_cast<QObject*>(componente);
  if (auto* busca = qobject_cast<tEditFind*>(c)) {
    valor = busca->Intervalo() ? busca->Descricao() : busca->Text();
  } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
    valor = e->text();
  } else if (QAbstractButton* b = BotaoMarcavel(c)) {
    valor = Marca(b->isChecked());
  } else if (QAction* a = ItemDeMenu(c)) {
    valor = Marca(a->isChecked());
  } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
    valor = cb->isEditable() ? cb->currentText() : QString::number(cb->currentIndex());
  } else if (auto* g = qobject_cast<TRadioGroup*>(c)) {
    valor = QString::number(g->ItemIndex());
  } else if (auto* p = qobject_cast<QTabWidget*>(c)) {
    valor = QString::number(p->currentIndex());
  } else if (auto* s = qobject_cast<QSpinBox*>(c)) {
    valor = QString::number(s->value());
  } else if (auto* o = qobject_cast<tOrder*>(c)) {
    valor = EstadoOrdem(o);
  } else if (auto* l = qobject_cast<QListWidget*>(c)) {
    valor = EstadoLista(l);
  } else {
    return false;
  }
  return true;
}

EstadoRestaurado RestaurarEstadoComponente(QObject* c, const std::optional<QString>& salvo) {
  using R = EstadoRestaurado;
  if (auto* g = qobject_cast<TRadioGroup*>(c)) {
    g->SetItemIndex(Inteiro(salvo, g->ItemIndex()));
    return R::Restaurado;
  }
  if (auto* p = qobject_cast<QTabWidget*>(c)) {
    p->setCurrentIndex(Inteiro(salvo, 0));
    return R::Restaurado;
  }
  if (auto* s = qobject_cast<QSpinBox*>(c)) {
    // Unsaved, it keeps the value its form was designed with (a level
    // chooser designed at 0, "every level", must not start at 1).
    s->setValue(Inteiro(salvo, s->value()));
    return R::Restaurado;
  }
  if (!salvo) return R::Nada;
  if (qobject_cast<tEditFind*>(c) || qobject_cast<QLineEdit*>(c)) return RestaurarEdit(c, *salvo);
  if (QAbstractButton* b = BotaoMarcavel(c)) {
    b->setChecked(*salvo == kUm);
    return R::Restaurado;
  }
  if (QAction* a = ItemDeMenu(c)) {
    if (*salvo == kUm) a->setCheckable(true);
    a->setChecked(*salvo == kUm);
    return a->isChecked() ? R::ItemMarcado : R::Restaurado;
  }
  if (auto* cb = qobject_cast<QComboBox*>(c)) {
    if (cb->isEditable())
      cb->setEditText(*salvo);
    else
      cb->setCurrentIndex(ConverterInteiro(*salvo));
    return R::Restaurado;
  }
  if (auto* o = qobject_cast<tOrder*>(c)) return RestaurarOrdem(o, *salvo);
  if (auto* l = qobject_cast<QListWidget*>(c)) return RestaurarLista(l, *salvo);
  return R::Nada;
}
