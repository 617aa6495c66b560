// test-label: db
// The accessories dialog as a caller runs it: created by name, given the
// product and the readjust, ListaItems, then shown with the user picking in
// the tree and the list; the results read after it closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest/QTest>
#include <functional>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/criar_formulario.h"
#include "sales/documents/escace.h"
#include "sales/documents/tests/dialogos_venda_teste.h"
#include "testsupport/modulos_teste.h"

namespace {

// Product 100 ("P") has two groups: "Cor" (shows its name, quantity 2) whose
// item 201 "Preto" is also a component of 100 (its default), and "Alça"
// without a default.  Its components by reference: C1 (group "Tampa"), C2
// without groups but holding C3 (group "Tampa"), and PRE (item 201, no
// groups).  Item 202 "Branco" has the group "Alça" with default 203.  The
// compositions are the production module's: the installation has it on.
class EscolhaAcessoriosTeste : public DialogosVendaBase {
protected:
  void SetUp() override {
    DialogosVendaBase::SetUp();
    if (HasFatalFailure()) return;
    modulos->Producao = true;
    Exec("insert into mercador (cod, codbar, mer, uni, valven) values (100, 'P', 'Mochila', 'UN', 100), "
         "(201, 'PRE', 'Preto', 'UN', 20), (202, 'BRA', 'Branco', 'UN', 30), (203, 'COU', 'Couro', 'UN', 15), "
         "(204, 'TAM', 'Tampa simples', 'UN', 5), (110, 'C1', 'Comp Um', 'UN', 1), (120, 'C2', 'Comp Dois', 'UN', 1), "
         "(130, 'C3', 'Comp Tres', 'UN', 1), (300, 'A', 'Ciclo A', 'UN', 1), (310, 'B', 'Ciclo B', 'UN', 1)");
    Exec("insert into acemer (cod, acemer, mosdes) values (1, 'Cor', 1), (2, 'Alça', 1), (3, 'Tampa', 0)");
    Exec("insert into iteacemer (codacemer, codmer) values (1, 201), (1, 202), (2, 203), (3, 204)");
    Exec("insert into merace (codmer, codacemer, qua) values (100, 1, 2), (100, 2, 1), (110, 3, 1), (130, 3, 1), "
         "(202, 2, 3), (310, 3, 1)");
    Exec("insert into commer (codmermas, codmersla, qua) values (100, 201, 1), (100, 110, 1), (100, 120, 1), "
         "(120, 130, 1), (202, 203, 1), (300, 310, 1), (310, 300, 1)");
  }

  ModulosTeste modulos;

  // Runs the dialog for the product as a caller does; na_tela acts while it
  // is shown and answers its result.
  QPointer<TmovEscAce> Rodar(const char* produto, const char* porRea, const std::function<int(TmovEscAce&)>& na_tela) {
    QPointer<TmovEscAce> d;
    CriarFormulario(d);
    if (!d) return d;
    d->codmer = QString::fromLatin1(produto);
    d->PorRea = *Decimal::LerSimples(QString::fromLatin1(porRea));
    d->eValMer->setText("100,00");
    if (!d->ListaItems()) return d;
    dialogos.EsperarModal("TmovEscAce", [&](QWidget& w) { return na_tela(static_cast<TmovEscAce&>(w)); });
    d->ShowModal();
    return d;
  }
  // The tree as text: one line per node, two blanks per level.
  static QString Arvore(const TmovEscAce& d) {
    QStringList linhas;
    for (QTreeWidgetItemIterator it(d.tv1); *it; ++it) {
      int nivel = 0;
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++nivel;
      linhas << QString(nivel * 2, u' ') + (*it)->text(0);
    }
    return linhas.join(u'\n');
  }
  // Clicks the node with the text that begins so, then the list entry.
  static void Escolher(TmovEscAce& d, const QString& no, const QString& entrada) {
    for (QTreeWidgetItemIterator it(d.tv1); *it; ++it)
      if ((*it)->text(0).startsWith(no)) {
        d.tv1->setCurrentItem(*it);
        break;
      }
    const QList<QListWidgetItem*> achadas = d.lb2->findItems(entrada, Qt::MatchExactly);
    ASSERT_EQ(achadas.size(), 1) << entrada.toStdString();
    const QRect r = d.lb2->visualItemRect(achadas.first());
    QTest::mouseClick(d.lb2->viewport(), Qt::LeftButton, {}, r.center());
  }
};

TEST_F(EscolhaAcessoriosTeste, SemGruposNaoHaoQueMostrar) {
  // 204 has nothing; 120 only a component with groups (130): shown.
  struct Caso {
    const char* produto;
    bool lista;
  };
  for (const Caso& c : {Caso{"204", false}, Caso{"203", false}, Caso{"120", true}, Caso{"100", true}}) {
    QPointer<TmovEscAce> d;
    CriarFormulario(d);
    ASSERT_TRUE(d);
    d->codmer = c.produto;
    EXPECT_EQ(d->ListaItems(), c.lista) << c.produto;
    delete d;
  }
}

TEST_F(EscolhaAcessoriosTeste, ArvoreComPadroesEComponentes) {
  auto d = Rodar("100", "0", [](TmovEscAce& t) {
    // The first node is selected and its list filled: none first, then the group's items.
    EXPECT_EQ(t.tv1->currentItem(), t.tv1->topLevelItem(0));
    EXPECT_EQ(t.lb2->count(), 3);
    EXPECT_EQ(t.lb2->item(0)->text(), "<<nenhum>>");
    EXPECT_EQ(t.lb2->item(1)->text(), "Preto");
    EXPECT_EQ(t.lb2->item(2)->text(), "Branco");
    return int(mrOk);
  });
  ASSERT_TRUE(d);
  // "Alça" has no default for 100; C2 has no groups (its C3 goes to the top);
  // PRE has none either.
  EXPECT_EQ(Arvore(*d), "*Cor -> Preto R$     20,00\n"
                        "C1: Comp Um\n"
                        "  *Tampa\n"
                        "C3: Comp Tres\n"
                        "  *Tampa");
  EXPECT_EQ(d->vSomAcePad, Decimal(20));
  // Confirmed without picking: no difference; the default's name shows (MosDes 1).
  EXPECT_EQ(d->vValDif, Decimal());
  EXPECT_EQ(d->slEscAce, QStringList{"Preto "});
  delete d;
}

TEST_F(EscolhaAcessoriosTeste, EscolhasMudamADiferenca) {
  struct Caso {
    const char* nome;
    const char* porRea;
    const char* no;
    const char* entrada;
    int diferenca;
    QStringList nomes;
    const char* noDepois;
  };
  const Caso casos[] = {
      {"nenhum tira o padrão", "0", "*Cor", "<<nenhum>>", -20, {}, "*Cor"},
      {"o padrão com 10% sobe 10% dele", "10", "*Cor", "Preto", 2, {"Preto "}, "*Cor -> Preto R$     22,00"},
      {"grupo sem MosDes não descreve", "0", "*Tampa", "Tampa simples", 5, {"Preto "},
       "  *Tampa -> Tampa simples R$      5,00"},
  };
  for (const Caso& c : casos) {
    auto d = Rodar("100", c.porRea, [&](TmovEscAce& t) {
      Escolher(t, c.no, c.entrada);
      return int(mrOk);
    });
    ASSERT_TRUE(d) << c.nome;
    EXPECT_EQ(d->vValDif, Decimal(c.diferenca)) << c.nome;
    EXPECT_EQ(d->slEscAce, c.nomes) << c.nome;
    EXPECT_TRUE(Arvore(*d).split(u'\n').contains(QString::fromUtf8(c.noDepois))) << c.nome << "\n" << Arvore(*d).toStdString();
    delete d;
  }
}

TEST_F(EscolhaAcessoriosTeste, ItemEscolhidoTrazSeusGruposEOsValores) {
  auto d = Rodar("100", "0", [&](TmovEscAce& t) {
    Escolher(t, "*Cor", "Branco");
    // Every node's value: Branco 30 + its default Couro 15.
    EXPECT_EQ(t.eValAce->text().trimmed(), "45,00");
    EXPECT_EQ(t.eValTot->text().trimmed(), "145,00");
    return int(mrOk);
  });
  ASSERT_TRUE(d);
  EXPECT_TRUE(Arvore(*d).startsWith("*Cor -> Branco R$     30,00\n  *Alça -> Couro R$     15,00\nC1: Comp Um"))
      << Arvore(*d).toStdString();
  EXPECT_EQ(d->vValDif, Decimal(25));
  EXPECT_EQ(d->slEscAce, (QStringList{"Branco ", "Couro "}));
  std::vector<AcessorioEscolhido> e = d->Escolhidos();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].codMer, 202);
  EXPECT_EQ(e[0].quantidade, Decimal(2));
  EXPECT_EQ(e[0].valor, Decimal(30));
  EXPECT_EQ(e[1].codMer, 203);
  EXPECT_EQ(e[1].quantidade, Decimal(3));
  EXPECT_EQ(d->DescricaoEscolhida(), "Branco \r\nCouro ");
  delete d;
}

TEST_F(EscolhaAcessoriosTeste, ComposicaoCiclicaTermina) {
  auto d = Rodar("300", "0", [](TmovEscAce&) { return int(mrCancel); });
  ASSERT_TRUE(d);
  EXPECT_EQ(Arvore(*d), "B: Ciclo B\n  *Tampa");
  delete d;
}

TEST_F(EscolhaAcessoriosTeste, EnterLevaAListaEDoUltimoNoAoOk) {
  bool noOk = false, naLista = false;
  auto d = Rodar("100", "0", [&](TmovEscAce& t) {
    t.tv1->setFocus();
    QTest::keyClick(t.tv1, Qt::Key_Return);
    naLista = t.focusWidget() == t.lb2;
    for (int i = 0; i < 5; ++i) QTest::keyClick(t.lb2, Qt::Key_Return);
    noOk = t.focusWidget() == t.bOk;
    EXPECT_EQ(t.tv1->currentItem()->text(0), "*Tampa");
    return int(mrOk);
  });
  ASSERT_TRUE(d);
  EXPECT_TRUE(naLista);
  EXPECT_TRUE(noOk);
  delete d;
}

}  // namespace
