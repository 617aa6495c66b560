// test-label: gui
// The per-user state of components: what each kind saves, and how it comes
// back (with the rules for trimmed texts, date masks, changed lists and the
// defaults of page controls and up-downs).
#include "foundation/geral/estado_componentes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"

namespace {
const QChar k7(7);

QListWidget* Lista(const QStringList& itens, bool marcavel) {
  auto* l = new QListWidget;
  for (const QString& i : itens) {
    auto* item = new QListWidgetItem(i, l);
    if (marcavel) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  return l;
}

QStringList Itens(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

// One kind of component: made fresh, changed by a person, what it saves.
struct CasoEstado {
  const char* nome;
  std::function<QObject*()> criar;
  std::function<void(QObject*)> mudar;
  QString salvo;
  std::function<QString(QObject*)> mostrado;   // what a fresh one shows after restoring
};

std::vector<CasoEstado> Casos() {
  return {
      {"edit", [] { return new QLineEdit; }, [](QObject* o) { static_cast<QLineEdit*>(o)->setText("Rua A"); },
       "Rua A", [](QObject* o) { return static_cast<QLineEdit*>(o)->text(); }},
      {"checkbox", [] { return new QCheckBox; }, [](QObject* o) { static_cast<QCheckBox*>(o)->setChecked(true); },
       "1", [](QObject* o) { return QString::number(static_cast<QCheckBox*>(o)->isChecked()); }},
      {"combo lista",
       [] {
         auto* c = new QComboBox;
         c->addItems({"a", "b", "c"});
         return c;
       },
       [](QObject* o) { static_cast<QComboBox*>(o)->setCurrentIndex(2); }, "2",
       [](QObject* o) { return static_cast<QComboBox*>(o)->currentText(); }},
      {"combo editavel",
       [] {
         auto* c = new QComboBox;
         c->setEditable(true);
         return c;
       },
       [](QObject* o) { static_cast<QComboBox*>(o)->setEditText("livre"); }, "livre",
       [](QObject* o) { return static_cast<QComboBox*>(o)->currentText(); }},
      {"radio group",
       [] {
         auto* g = new TRadioGroup;
         g->SetItems({"x", "y", "z"});
         return g;
       },
       [](QObject* o) { static_cast<TRadioGroup*>(o)->SetItemIndex(1); }, "1",
       [](QObject* o) { return QString::number(static_cast<TRadioGroup*>(o)->ItemIndex()); }},
      {"page control",
       [] {
         auto* p = new QTabWidget;
         for (int i = 0; i < 3; ++i) p->addTab(new QWidget, QString::number(i));
         return p;
       },
       [](QObject* o) { static_cast<QTabWidget*>(o)->setCurrentIndex(2); }, "2",
       [](QObject* o) { return QString::number(static_cast<QTabWidget*>(o)->currentIndex()); }},
      {"up-down", [] { return new QSpinBox; }, [](QObject* o) { static_cast<QSpinBox*>(o)->setValue(7); }, "7",
       [](QObject* o) { return QString::number(static_cast<QSpinBox*>(o)->value()); }},
      {"menu item",
       [] {
         auto* a = new QAction(nullptr);
         a->setCheckable(true);
         return a;
       },
       [](QObject* o) { static_cast<QAction*>(o)->setChecked(true); }, "1",
       [](QObject* o) { return QString::number(static_cast<QAction*>(o)->isChecked()); }},
      {"list box", [] { return Lista({"a", "b", "c"}, false); },
       [](QObject* o) {
         auto* l = static_cast<QListWidget*>(o);
         l->insertItem(0, l->takeItem(2));
       },
       QStringList{"c", "a", "b"}.join(k7), [](QObject* o) { return Itens(static_cast<QListWidget*>(o)).join(","); }},
      {"check list box", [] { return Lista({"a", "b"}, true); },
       [](QObject* o) { static_cast<QListWidget*>(o)->item(1)->setCheckState(Qt::Checked); },
       QString("a=0") + k7 + "b=1",
       [](QObject* o) { return QString::number(static_cast<QListWidget*>(o)->item(1)->checkState() == Qt::Checked); }},
      {"order chooser",
       [] {
         auto* o = new tOrder;
         o->SetItens({"cod|Código", "nom|Nome"});
         return o;
       },
       [](QObject* o) {
         auto* ordem = static_cast<tOrder*>(o);
         ordem->SetItens({"nom|Nome", "cod|Código"});
         ordem->item(0)->setCheckState(Qt::Checked);
       },
       QString("nom|Nome") + k7 + "cod|Código\t10",
       [](QObject* o) {
         auto* ordem = static_cast<tOrder*>(o);
         return ordem->Itens().join(",") + "/" + QString::number(ordem->item(0)->checkState() == Qt::Checked);
       }},
  };
}

QString Esperado(const CasoEstado& c) {
  std::unique_ptr<QObject> modelo(c.criar());
  c.mudar(modelo.get());
  return c.mostrado(modelo.get());
}
}  // namespace

TEST(EstadoComponentes, EachKindSavesAndComesBack) {
  for (const CasoEstado& c : Casos()) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<QObject> antes(c.criar());
    c.mudar(antes.get());
    QString valor;
    ASSERT_TRUE(EstadoComponente(antes.get(), valor));
    EXPECT_EQ(valor, c.salvo);

    std::unique_ptr<QObject> depois(c.criar());
    const EstadoRestaurado r = RestaurarEstadoComponente(depois.get(), valor);
    EXPECT_NE(r, EstadoRestaurado::Nada);
    EXPECT_EQ(c.mostrado(depois.get()), Esperado(c));
  }
}

TEST(EstadoComponentes, KindsWithoutStateSaveNothing) {
  QWidget painel;
  QString valor;
  EXPECT_FALSE(EstadoComponente(&painel, valor));
  EXPECT_EQ(RestaurarEstadoComponente(&painel, QString("1")), EstadoRestaurado::Nada);
}

TEST(EstadoComponentes, SearchFieldSavesItsDescriptionWhenAnInterval) {
  tEditFind codigo, periodo;
  codigo.SetText("15");
  codigo.SetDescricao("Cliente 15");
  periodo.SetIntervalo(true);
  periodo.SetText("01/03/2024");
  periodo.SetDescricao("01/03/2024 a 31/03/2024");
  QString valor;
  ASSERT_TRUE(EstadoComponente(&codigo, valor));
  EXPECT_EQ(valor, "15");
  ASSERT_TRUE(EstadoComponente(&periodo, valor));
  EXPECT_EQ(valor, "01/03/2024 a 31/03/2024");

  tEditFind novo;
  EXPECT_EQ(RestaurarEstadoComponente(&novo, QString("15")), EstadoRestaurado::Restaurado);
  EXPECT_EQ(novo.Text(), "15");
}

// Restoring an edit: (mask, saved text) -> (shown, result).
TEST(EstadoComponentes, EditRules) {
  struct {
    const char* mascara;
    std::optional<QString> salvo;
    QString mostrado;
    EstadoRestaurado r;
  } casos[] = {
      {"", QString("  Rua A "), "Rua A", EstadoRestaurado::Aparado},
      {"", QString(""), "designado", EstadoRestaurado::Nada},
      {"", QString("   "), "designado", EstadoRestaurado::Aparado},
      {"", std::nullopt, "designado", EstadoRestaurado::Nada},
      {"00/00/0000;_", QString("5/3/2024"), "01/01/2024", EstadoRestaurado::Nada},
      {"99/99/9999;_", QString("05/03/2024"), "05/03/2024", EstadoRestaurado::Restaurado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.salvo.value_or("<ausente>").toStdString() + " " + c.mascara);
    QLineEdit e;
    e.setInputMask(QString::fromLatin1(c.mascara));
    e.setText(QString::fromLatin1(c.mascara).isEmpty() ? "designado" : "01/01/2024");
    EXPECT_EQ(RestaurarEstadoComponente(&e, c.salvo), c.r);
    EXPECT_EQ(e.text(), c.mostrado);
  }
}

TEST(EstadoComponentes, ListWhoseItemsChangedKeepsItsOrder) {
  std::unique_ptr<QListWidget> l(Lista({"a", "b", "c"}, false));
  EXPECT_EQ(RestaurarEstadoComponente(l.get(), QStringList{"c", "b"}.join(k7)), EstadoRestaurado::Nada);
  EXPECT_EQ(RestaurarEstadoComponente(l.get(), QStringList{"c", "d", "a"}.join(k7)), EstadoRestaurado::Nada);
  EXPECT_EQ(Itens(l.get()), (QStringList{"a", "b", "c"}));
  tOrder ordem;
  ordem.SetItens({"cod|Código", "nom|Nome"});
  EXPECT_EQ(RestaurarEstadoComponente(&ordem, QString("cid|Cidade") + k7 + "cod|Código\t11"), EstadoRestaurado::Nada);
  EXPECT_EQ(ordem.Itens(), (QStringList{"cod|Código", "nom|Nome"}));
}

TEST(EstadoComponentes, DefaultsWithoutASavedValue) {
  QTabWidget paginas;
  for (int i = 0; i < 3; ++i) paginas.addTab(new QWidget, QString::number(i));
  paginas.setCurrentIndex(2);
  QSpinBox posicao;
  posicao.setValue(9);
  TRadioGroup grupo;
  grupo.SetItems({"x", "y"});
  grupo.SetItemIndex(1);
  QCheckBox caixa;
  caixa.setChecked(true);
  RestaurarEstadoComponente(&paginas, std::nullopt);
  RestaurarEstadoComponente(&posicao, std::nullopt);
  RestaurarEstadoComponente(&grupo, std::nullopt);
  EXPECT_EQ(RestaurarEstadoComponente(&caixa, std::nullopt), EstadoRestaurado::Nada);
  EXPECT_EQ(paginas.currentIndex(), 0);
  EXPECT_EQ(posicao.value(), 9);
  EXPECT_EQ(grupo.ItemIndex(), 1);
  EXPECT_TRUE(caixa.isChecked());
}

TEST(EstadoComponentes, MenuItemBackCheckedIsReported) {
  QAction a(nullptr);
  EXPECT_EQ(RestaurarEstadoComponente(&a, QString("1")), EstadoRestaurado::ItemMarcado);
  EXPECT_TRUE(a.isChecked());
  EXPECT_EQ(RestaurarEstadoComponente(&a, QString("0")), EstadoRestaurado::Restaurado);
  EXPECT_FALSE(a.isChecked());
}
