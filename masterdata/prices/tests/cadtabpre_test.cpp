// test-label: db
// The price-table form as a person uses it: adding products through
// "Inserindo Produtos", editing a price in the grid (alone, or carried to
// the same reference, grade and table), the promotion filter, deleting,
// the observation and the printed price list.
#include <gtest/gtest.h>
#include <QTest>
#include <QApplication>

#include <QAbstractItemModel>
#include <QAction>
#include <QKeyEvent>
#include <QTableWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPicture>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movimptabpre.h"
#include "masterdata/prices/movinstabpre.h"
#include "masterdata/prices/movobstabpre.h"
#include "masterdata/prices/movseltabpre.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class TabPreForm : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosPrecos();
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    padraoAnterior = empresa.CadMer_Padrao;
    tamanhoAnterior = empresa.CadMer_Tamanho;
    empresa.CadMer_Padrao = empresa.CadMer_Tamanho = true;
    Exec("insert into tabpre (cod, tabpre, porluc, ativo) values (1, 'Varejo', 25, 1), (2, 'Atacado', 0, 1)");
    Exec("insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho')");
    Exec("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3)");
    Exec("insert into mercador (cod, codbar, mer, codpad, codtam, gra, valcus, ativo) values "
         "(1, 'CAM', 'Camisa', 'AZ', 'P', 1, 80, 1), (2, 'CAM', 'Camisa', 'VM', 'P', 1, 80, 1), "
         "(3, 'CAM', 'Camisa', 'AZ', 'M', 1, 80, 1), (4, 'CAM', 'Camisa', 'AZ', 'G', 2, 80, 1), "
         "(5, 'CAL', 'Calça', null, null, null, 40, 1), (6, 'VEL', 'Velha', null, null, null, 10, 0)");
  }
  void TearDown() override {
    delete form.data();
    auto& empresa = RegCli.Cadastro[EmpresaAtual];
    empresa.CadMer_Padrao = padraoAnterior;
    empresa.CadMer_Tamanho = tamanhoAnterior;
    BancoProdutos::TearDown();
  }
  // The form as the menu opens it, shown.
  TcadTabPre& Abrir() {
    delete form.data();
    form = qobject_cast<TcadTabPre*>(CriarFormulario(QStringLiteral("TcadTabPre")));
    EXPECT_NE(form.data(), nullptr);
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  // The grid's rows as "reference/colour/size=price", in its order.
  static QString Grade(TcadTabPre& f) {
    QStringList r;
    TDataSet& t = *f.tEst;
    for (int n = 1; n <= t.RecordCount(); ++n) {
      auto texto = [&](const char* campo) { return t.ValorNaLinha(n, t.FieldByName(campo)).toString().trimmed(); };
      r << texto("CodBar") + "/" + texto("CodPad") + "/" + texto("CodTam") + "=" + t.TextoNaLinha(n, t.FieldByName("ValVen"));
    }
    return r.join(' ');
  }
  QString Precos(int tabela) {
    return Texto(QStringLiteral("select string_agg(codmer || '=' || coalesce(round(valven, 2)::text, '-'), ' ' "
                                "order by codmer) from itetabpr where codtabpre = %1")
                     .arg(tabela));
  }
  // Types a price into the grid's cell of row (from 0), as a person does.
  static bool DigitarPreco(TcadTabPre& f, int linha, const QString& valor) {
    QAbstractItemModel* m = f.DBGrid2->model();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == "Vlr Venda")
        return m->setData(m->index(linha, c), valor, Qt::EditRole);
    return false;
  }
  void AdicionarPeloDialogo(TcadTabPre& f, const QString& referencias) {
    dialogos.EsperarModal("movInsTabPre", [referencias](QWidget& w) {
      auto& d = static_cast<TmovInsTabPre&>(w);
      d.eRef->setText(referencias);
      d.bOk->click();
      return int(mrOk);
    });
    f.bIns->click();
  }

  QPointer<TcadTabPre> form;
  bool padraoAnterior = false, tamanhoAnterior = false;
};

TEST_F(TabPreForm, AdicionaProdutosPeloDialogoEMantemOsExistentes) {
  TcadTabPre& f = Abrir();
  EXPECT_EQ(f.tEst->RecordCount(), 0);
  AdicionarPeloDialogo(f, "CAM");
  EXPECT_EQ(Grade(f), "CAM/AZ/P=100,00 CAM/AZ/M=100,00 CAM/AZ/G=100,00 CAM/VM/P=100,00");
  Exec("update itetabpr set valven = 7, valpro = 5 where codmer = 2");
  AdicionarPeloDialogo(f, "");
  EXPECT_EQ(Precos(1), "1=100.00 2=7.00 3=100.00 4=100.00 5=50.00 6=12.50");
  EXPECT_EQ(Grade(f), "CAL//=50,00 CAM/AZ/P=100,00 CAM/AZ/M=100,00 CAM/AZ/G=100,00 CAM/VM/P=7,00")
      << "o produto excluído fica fora da grade";
  // The columns and their joined names.
  ASSERT_TRUE(f.tEst->Locate("codmer", 2));
  EXPECT_EQ(f.tEst->FieldByName("Pad")->AsString(), "Vermelho");
  EXPECT_EQ(f.tEst->FieldByName("Ord")->AsInteger(), 1);
  EXPECT_EQ(f.tEst->FieldByName("TabPre")->AsString(), "Varejo");
  EXPECT_FALSE(f.tEst->FieldByName("TabPre")->Visible);
  EXPECT_DOUBLE_EQ(f.tEst->FieldByName("PorLucRea")->AsFloat(), -91.25);

  // Another table: its own rows only.
  f.p->Locate("Cod", 2);
  EXPECT_EQ(f.tEst->RecordCount(), 0);
  f.p->Locate("Cod", 1);
  EXPECT_EQ(f.tEst->RecordCount(), 5);
}

TEST_F(TabPreForm, TabelaSemNomeNaoRecebeProdutos) {
  TcadTabPre& f = Abrir();
  f.p->Append();
  dialogos.EsperarMensagem("Favor informar a Descrição desta Tabela", 1);
  f.bIns->click();
  f.p->Cancel();
  EXPECT_EQ(Texto("select count(*) from itetabpr"), "0");
}

TEST_F(TabPreForm, PrecoDigitadoVaiParaMesmaReferenciaGradeETabelaComAutomatico) {
  Exec("insert into itetabpr (codtabpre, codmer, valven) select t.cod, m.cod, 10 from tabpre t, mercador m "
       "where m.codbar = 'CAM'");
  TcadTabPre& f = Abrir();
  ASSERT_EQ(f.tEst->RecordCount(), 4);
  EXPECT_FALSE(DigitarPreco(f, 0, "13")) << "a grade só se edita com a tabela em edição";
  EXPECT_EQ(Precos(1), "1=10.00 2=10.00 3=10.00 4=10.00");

  f.p->Edit();
  f.cbAut->setChecked(false);
  ASSERT_TRUE(DigitarPreco(f, 0, "13"));   // CAM/AZ/P, grade 1
  f.tEst->Post();
  EXPECT_EQ(Precos(1), "1=13.00 2=10.00 3=10.00 4=10.00");

  f.cbAut->setChecked(true);
  ASSERT_TRUE(DigitarPreco(f, 1, "14,5"));   // CAM/AZ/M, grade 1
  f.tEst->Post();
  EXPECT_EQ(Precos(1), "1=14.50 2=14.50 3=14.50 4=10.00");
  EXPECT_EQ(Precos(2), "1=10.00 2=10.00 3=10.00 4=10.00") << "outra tabela não muda";
  EXPECT_EQ(Grade(f), "CAM/AZ/P=14,50 CAM/AZ/M=14,50 CAM/AZ/G=10,00 CAM/VM/P=14,50");
  EXPECT_EQ(f.tEst->FieldByName("CodTam")->AsString(), "M") << "a grade volta à linha editada";
  EXPECT_FALSE(f.Edicao);
}

// In the locate boxes the arrows walk the grid and Enter gives it the
// focus: the window's shared keys leave them to the boxes.
TEST_F(TabPreForm, LocalizarAndaNaGradeEEnterLevaAEla) {
  Exec("insert into itetabpr (codtabpre, codmer, valven) select t.cod, m.cod, 10 from tabpre t, mercador m "
       "where m.codbar = 'CAM'");
  TcadTabPre& f = Abrir();
  ASSERT_GE(f.tEst->RecordCount(), 2);
  for (QLineEdit* localizar : {f.eLocRef, f.eLocDes}) {
    SCOPED_TRACE(localizar->objectName().toStdString());
    f.tEst->First();
    QApplication::setActiveWindow(f.window());
    localizar->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return localizar->hasFocus(); }));
    QTest::keyClick(localizar, Qt::Key_Down);
    EXPECT_EQ(f.tEst->RecNo(), 2);
    EXPECT_TRUE(localizar->hasFocus());
    QTest::keyClick(localizar, Qt::Key_Return);
    EXPECT_TRUE(f.DBGrid2->hasFocus());
  }
}

TEST_F(TabPreForm, PromocaoExclusaoEObservacao) {
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 20, 18), (1, 2, 20, 0), "
       "(1, 3, 20, null), (1, 5, 30, 25)");
  TcadTabPre& f = Abrir();
  f.cbPro->setChecked(true);
  EXPECT_EQ(Grade(f), "CAL//=30,00 CAM/AZ/P=20,00");
  f.cbPro->setChecked(false);
  EXPECT_EQ(f.tEst->RecordCount(), 4);

  // The button and a delete in the grid both delete the item, confirmed.
  ASSERT_TRUE(f.tEst->Locate("codmer", 3));
  dialogos.EsperarMensagem("Confirma exclusão do item selecionado", 2);
  f.bExc->click();
  EXPECT_EQ(Precos(1), "1=20.00 2=20.00 3=20.00 5=30.00");
  dialogos.EsperarMensagem("Confirma exclusão do item selecionado", 1);
  f.bExc->click();
  ASSERT_TRUE(f.tEst->Locate("codmer", 5));
  dialogos.EsperarMensagem("Confirma exclusão do item selecionado", 1);
  f.tEst->Delete();
  EXPECT_EQ(Precos(1), "1=20.00 2=20.00");
  f.dspDataChange(nullptr);
  EXPECT_EQ(Grade(f), "CAM/AZ/P=20,00 CAM/VM/P=20,00");

  dialogos.EsperarModal("movObsTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovObsTabPre&>(w);
    d.mObs->setPlainText("Preços à vista\nFrete à parte");
    d.bOk->click();
    return int(mrOk);
  });
  f.Observacao1->trigger();
  EXPECT_EQ(Texto("select obs from tabpre where cod = 1"), "Preços à vista\nFrete à parte");

  dialogos.EsperarMensagem("Esse recurso foi desabilitado", 1);
  f.Exportar1->trigger();
}

// The texts the preview drew, page by page.
QStringList TextosPreviaTabPre(const tRelSof1& r) {
  static const QRegularExpression texto("^texto \\d+ \\d+ \"(.*)\"");
  QStringList t;
  for (const QPicture& pagina : r.Paginas())
    for (const QString& l : SaidasGravadas::Ler(pagina)) {
      const auto m = texto.match(l);
      if (m.hasMatch()) t << m.captured(1);
    }
  return t;
}

// Blue M and G end with one price (G by its promotion): one line lists both
// sizes in the size order.
TEST_F(TabPreForm, ListaDePrecosJuntaCoresETamanhosAplicaReajusteEMostraSecoes) {
  Exec("insert into secmer (cod, secmer) values (1, 'Camisaria'), (2, 'Calçados')");
  Exec("update mercador set codsecmer = 1 where codbar = 'CAM'");
  Exec("update mercador set codsecmer = 2 where codbar = 'CAL'");
  Exec("update tabpre set obs = 'Válida até dezembro' where cod = 1");
  Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 100, 0), (1, 2, 100, 0), "
       "(1, 3, 120, 0), (1, 4, 130, 120), (1, 5, 80, null)");
  TcadTabPre& f = Abrir();
  SaidasGravadas gravadas;
  QStringList textos;
  dialogos.EsperarModal("movImpTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovImpTabPre&>(w);
    d.eRea->setText("10");
    d.cbTroPro->setChecked(true);
    d.cbSec->setChecked(true);
    d.bOk->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("tRelSof1", [&textos](QWidget& w) {
    textos = TextosPreviaTabPre(static_cast<tRelSof1&>(w));
    return int(mrOk);
  });
  f.TabelaPreco1->trigger();
  CompararComDourado(textos.join('\n').toUtf8() + '\n', "masterdata/prices/tests/dados/lista_precos_tabela.txt");

  // Nothing selected: nothing printed.
  dialogos.EsperarModal("movImpTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovImpTabPre&>(w);
    d.eCodSec->setText("99");
    d.bOk->click();
    return int(mrOk);
  });
  f.TabelaPreco1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(TabPreForm, SelecionarItensImprimeSoOsMarcadosEAsOpcoesFicamDoUsuario) {
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 100), (1, 5, 80)");
  TcadTabPre& f = Abrir();
  SaidasGravadas gravadas;
  // Every line starts marked; "Desmarcar" clears them, the space bar marks
  // the second (CAM) again.
  QStringList textos;
  dialogos.EsperarModal("movImpTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovImpTabPre&>(w);
    d.cbSel->setChecked(true);
    d.eNumCar->setValue(2);
    d.bOk->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("movSelTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovSelTabPre&>(w);
    EXPECT_EQ(d.sg->rowCount(), 2);
    EXPECT_TRUE(d.Marcada(0) && d.Marcada(1));
    d.bDes->click();
    d.sg->setCurrentCell(1, 1);
    QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(d.sg, &espaco);
    EXPECT_FALSE(d.Marcada(0));
    EXPECT_TRUE(d.Marcada(1));
    d.bOk->click();
    return int(mrNone);
  });
  dialogos.EsperarModal("tRelSof1", [&textos](QWidget& w) {
    textos = TextosPreviaTabPre(static_cast<tRelSof1&>(w));
    return int(mrOk);
  });
  f.TabelaPreco1->trigger();
  EXPECT_TRUE(textos.contains("CAM"));
  EXPECT_FALSE(textos.contains("CAL")) << textos.join("|").toStdString();

  // The options come back as this user left them; Cancel in the selection
  // prints nothing.
  dialogos.EsperarModal("movImpTabPre", [](QWidget& w) {
    auto& d = static_cast<TmovImpTabPre&>(w);
    EXPECT_TRUE(d.cbSel->isChecked());
    EXPECT_EQ(d.eNumCar->value(), 2);
    d.bOk->click();
    return int(mrOk);
  });
  dialogos.EsperarModal("movSelTabPre", [](QWidget& w) {
    static_cast<TmovSelTabPre&>(w).bCan->click();
    return int(mrNone);
  });
  f.TabelaPreco1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
