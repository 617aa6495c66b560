// test-label: db
// The bulk value update as a person uses it: options typed, "Consultar",
// lines unticked or removed, "Executar" confirmed; the promotion stand fed
// by the item dialog and its labels; the price table's "Alterar Preço".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movvalmer.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

// The item dialog as the stand sees it: a size grid whose row 0 holds the
// variant codes and row 2 the quantities, and the quantity edit.
class ItemFalsoValMer : public TForm {
public:
  explicit ItemFalsoValMer(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("movInsPro"));
    sgQua = new QTableWidget(3, 0, this);
    sgQua->setObjectName(QStringLiteral("sgQua"));
    eQua = new QLineEdit(this);
    eQua->setObjectName(QStringLiteral("eQua"));
  }
  // One column per variant and quantity.
  void Escolher(const QList<QPair<int, QString>>& itens) {
    sgQua->setColumnCount(0);
    for (const auto& [cod, qua] : itens) {
      const int c = sgQua->columnCount();
      sgQua->insertColumn(c);
      sgQua->setItem(0, c, new QTableWidgetItem(QString::number(cod)));
      sgQua->setItem(2, c, new QTableWidgetItem(qua));
    }
  }
  QTableWidget* sgQua;
  QLineEdit* eQua;
};

// The label form: the lines it received and whether it summed them.
class EtiquetasFalsasValMer : public TForm {
  Q_OBJECT
public:
  explicit EtiquetasFalsasValMer(QWidget* dono) : TForm(dono) {
    setObjectName(QStringLiteral("relEtiMer"));
    lbMer = new QListWidget(this);
    lbMer->setObjectName(QStringLiteral("lbMer"));
  }
  Q_INVOKABLE void SomarQtdeEtiqueta() { somou = true; }
  QListWidget* lbMer;
  bool somou = false;
};

QPointer<ItemFalsoValMer> itemFalsoValMer;

class ValMerForm : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosPrecos();
    tabelaPadraoAnterior = TabelaPrecoPadrao;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 15), QTime(9, 0)); });
    Exec("insert into tabpre (cod, tabpre, ativo) values (1, 'Varejo', 1), (2, 'Atacado', 1)");
    Exec("insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho')");
    Exec("insert into secmer (cod, secmer) values (7, 'Roupas')");
    Exec("insert into mercador (cod, codbar, mer, codpad, codtam, gra, valcus, marluc, valven, uni, codsecmer, desfor) "
         "values (1, 'CAM', 'Camisa', 'AZ', 'P', 1, 100, 50, 150, 'UN', 7, 'CAM AZ'), "
         "(2, 'CAM', 'Camisa', 'VM', 'P', 1, 100, 50, 150, 'UN', 7, null), "
         "(3, 'CAM', 'Camisa', 'AZ', 'M', 2, 100, 50, 150, 'UN', 7, null), "
         "(4, 'CAL', 'Calça', null, null, null, 40, 0, 60, 'UN', null, null)");
    Exec("insert into itetabpr (codtabpre, codmer, valven, valpro) values (1, 1, 200, 0), (1, 2, 200, 0), "
         "(1, 3, 200, 0), (2, 1, 300, 0)");
  }
  void TearDown() override {
    delete form.data();
    Relogio::DefinirAgora({});
    TabelaPrecoPadrao = tabelaPadraoAnterior;
    BancoProdutos::TearDown();
  }
  tmovValMer& Abrir() {
    delete form.data();
    form = qobject_cast<tmovValMer*>(CriarFormulario(QStringLiteral("tmovValMer")));
    EXPECT_NE(form.data(), nullptr);
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  static void Campo(tmovValMer& f, const char* campo) {
    f.cbCam->setCurrentIndex(f.cbCam->findData(QString::fromLatin1(campo)));
  }
  // The list as "reference/description=current>new(quantity)", ticked or not.
  static QStringList Lista(const tmovValMer& f) {
    QStringList r;
    for (int i = 0; i < f.lbMer->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = f.lbMer->topLevelItem(i);
      r << it->text(0) + "=" + it->text(2).trimmed() + ">" + it->text(3).trimmed() + "(" + it->text(4) + ")";
    }
    return r;
  }
  void ExecutarLista(tmovValMer& f) {
    dialogos.EsperarMensagem("Não será possível desfazer", 1);
    dialogos.EsperarMensagem("O processo de alteração foi concluído.", 1);
    f.bExe->click();
  }

  QPointer<tmovValMer> form;
  int tabelaPadraoAnterior = 0;
};

TEST_F(ValMerForm, CadaRegraDaONovoValorQueExecutarGrava) {
  struct Caso {
    const char* nome;
    QRadioButton* tmovValMer::*regra;
    const char *porcentagem, *fixo, *tabela, *base, *campo;
    QStringList lista;
    int mensagensBase;
    const char *consultaGravado, *esperado;
  };
  const Caso casos[] = {
      {"custo", &tmovValMer::rbCus, "10", "", "1", "", "ValVen", {"CAM=200,00>110,00(0,00)", "CAM=200,00>110,00(0,00)", "CAM=200,00>110,00(0,00)"}, 0,
       "select valven::numeric(12, 2)::text from itetabpr where codtabpre = 1 and codmer = 1", "110.00"},
      {"margem", &tmovValMer::rbMarCus, "10", "", "1", "", "ValVen", {"CAM=200,00>165,00(0,00)", "CAM=200,00>165,00(0,00)", "CAM=200,00>165,00(0,00)"}, 0,
       "select valven::numeric(12, 2)::text from itetabpr where codtabpre = 1 and codmer = 1", "165.00"},
      {"promocao da venda atual", &tmovValMer::rbVenAtu, "-10", "", "1", "", "ValPro",
       {"CAM=0,00>180,00(0,00)", "CAM=0,00>180,00(0,00)", "CAM=0,00>180,00(0,00)"}, 0,
       "select valpro::numeric(12, 2) || ' ' || datpro from itetabpr where codtabpre = 1 and codmer = 1", "180.00 2026-03-15"},
      {"outra tabela", &tmovValMer::rbOutTab, "10", "", "1", "2", "ValVen", {"CAM=200,00>330,00(0,00)", "CAM=200,00>0,00(0,00)", "CAM=200,00>0,00(0,00)"}, 2,
       "select valven::numeric(12, 2)::text from itetabpr where codtabpre = 1 and codmer = 2", "0.00"},
      {"valor fixo", &tmovValMer::rbValFix, "", "55", "1", "", "ValVen", {"CAM=200,00>55,00(0,00)", "CAM=200,00>55,00(0,00)", "CAM=200,00>55,00(0,00)"}, 0,
       "select valven::numeric(12, 2)::text from itetabpr where codtabpre = 1 and codmer = 3", "55.00"},
      {"sem tabela", &tmovValMer::rbCus, "10", "", "", "", "ValVen",
       {"CAL=60,00>44,00(0,00)", "CAM=150,00>110,00(0,00)", "CAM=150,00>110,00(0,00)", "CAM=150,00>110,00(0,00)"}, 0,
       "select valven::numeric(12, 2)::text from mercador where cod = 4", "44.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("update itetabpr set valven = case when codtabpre = 1 then 200 else 300 end, valpro = 0, datpro = null");
    Exec("update mercador set valven = case when cod = 4 then 60 else 150 end");
    tmovValMer& f = Abrir();
    f.eCodTab->setText(c.tabela);
    (f.*(c.regra))->setChecked(true);
    f.Timer1Timer();
    f.ePorRea->setText(c.porcentagem);
    f.eValFix->setText(c.fixo);
    f.eCodTabBas->setText(c.base);
    Campo(f, c.campo);
    for (int i = 0; i < c.mensagensBase; ++i) dialogos.EsperarMensagem("Itens não encontrados", 1);
    f.bCon->click();
    EXPECT_EQ(Lista(f), c.lista);
    ASSERT_TRUE(f.bExe->isEnabled());
    ExecutarLista(f);
    EXPECT_EQ(Texto(c.consultaGravado), c.esperado);
    EXPECT_FALSE(f.bExe->isEnabled());
  }
}

// The lines are one series: another workstation in conflict on the
// second line leaves every price as it was, "Executar" stays to try again,
// and nothing tells the process concluded.
TEST_F(ValMerForm, ConflitoNaSegundaLinhaNaoGravaNenhuma) {
  Exec("create function conflito_itetabpr() returns trigger language plpgsql as $$ begin "
       "if new.codmer = 2 then raise exception using errcode = '40001', message = 'conflito'; end if; "
       "return new; end $$");
  Exec("create trigger conflito_itetabpr before update on itetabpr for each row execute function conflito_itetabpr()");
  tmovValMer& f = Abrir();
  f.eCodTab->setText("1");
  f.ePorRea->setText("10");
  Campo(f, "ValVen");
  f.bCon->click();
  ASSERT_EQ(f.lbMer->topLevelItemCount(), 3);
  dialogos.EsperarMensagem("Não será possível desfazer", 1);
  dialogos.EsperarMensagem("Outra estação está gravando os mesmos dados. Nada foi gravado: tente novamente.", 1);
  f.bExe->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro desconhecido");
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Texto("select string_agg(codmer || '=' || valven::numeric(12, 2), ' ' order by codmer) from itetabpr "
                  "where codtabpre = 1"),
            "1=200.00 2=200.00 3=200.00");
  EXPECT_TRUE(f.bExe->isEnabled());
  EXPECT_FALSE(f.bEti->isEnabled());
}

TEST_F(ValMerForm, LinhaDesmarcadaOuExcluidaNaoEGravada) {
  tmovValMer& f = Abrir();
  f.eCodTab->setText("1");
  f.ePorRea->setText("10");
  Campo(f, "ValVen");
  f.bCon->click();
  ASSERT_EQ(f.lbMer->topLevelItemCount(), 3);
  f.lbMer->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  f.lbMer->setCurrentItem(f.lbMer->topLevelItem(1));
  f.bExc->click();
  EXPECT_EQ(f.lbMer->topLevelItemCount(), 2);
  ExecutarLista(f);
  EXPECT_EQ(Texto("select string_agg(codmer || '=' || valven::numeric(12, 2), ' ' order by codmer) from itetabpr where codtabpre = 1"),
            "1=200.00 2=200.00 3=110.00");
}

TEST_F(ValMerForm, OpcoesErradasRecusamAntesDeQualquerConsulta) {
  struct Caso {
    const char* nome;
    std::function<void(tmovValMer&)> preparar;
    QPushButton* tmovValMer::*botao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"valor fixo vazio", [](tmovValMer& f) { f.rbValFix->setChecked(true); }, &tmovValMer::bCon,
       "Favor preencher adequadamente o campo Valor Fixo"},
      {"tabela sem campo", [](tmovValMer& f) { f.eCodTab->setText("1"); }, &tmovValMer::bCon,
       "Favor preencher adequadamente o campo Alterar."},
      {"data invalida", [](tmovValMer& f) {
         f.eCodTab->setText("1");
         Campo(f, "ValPro");
         f.eDatPro->setText("31/02/2026");
       }, &tmovValMer::bCon, "Favor preencher adequadamente o campo Data."},
      {"promocao sem tabela", [](tmovValMer& f) {
         Campo(f, "ValPro");
         f.bExe->setEnabled(true);
       }, &tmovValMer::bExe, "não informou nenhuma tabela de preços"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    tmovValMer& f = Abrir();
    c.preparar(f);
    dialogos.EsperarMensagem(c.mensagem, 1);
    (f.*(c.botao))->click();
    EXPECT_EQ(f.lbMer->topLevelItemCount(), 0);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Texto("select count(*) from itetabpr where valven <> 200 and codtabpre = 1"), "0");
}

TEST_F(ValMerForm, MudarUmaOpcaoEsvaziaALista) {
  tmovValMer& f = Abrir();
  f.eCodTab->setText("1");
  Campo(f, "ValVen");
  f.bCon->click();
  ASSERT_EQ(f.lbMer->topLevelItemCount(), 3);
  f.rbVenAtu->setChecked(true);   // another rule keeps the list
  EXPECT_EQ(f.lbMer->topLevelItemCount(), 3);
  f.ePorRea->setText("5");
  EXPECT_EQ(f.lbMer->topLevelItemCount(), 0);
}

TEST_F(ValMerForm, ReferenciaLimitaAConsultaAoProdutoEncontrado) {
  tmovValMer& f = Abrir();
  f.eRef->setText("CAL");
  emit f.eRef->editingFinished();
  EXPECT_EQ(f.eMer->text(), "Calça");
  f.ePorRea->setText("10");
  f.bCon->click();
  EXPECT_EQ(Lista(f), QStringList{"CAL=60,00>44,00(0,00)"});
  f.eRef->setText("NAOHA");
  emit f.eRef->editingFinished();
  f.bCon->click();
  EXPECT_EQ(f.lbMer->topLevelItemCount(), 0);
}

TEST_F(ValMerForm, BancaDePromocaoSomaQuantidadesGravaAReferenciaEImprimeEtiquetas) {
  RegistrarFormulario(QStringLiteral("TmovInsPro"), [](QWidget* dono) -> TForm* {
    itemFalsoValMer = new ItemFalsoValMer(dono);
    return itemFalsoValMer;
  });
  QStringList etiquetas;
  RegistrarFormulario(QStringLiteral("tRelEtiMer"),
                      [](QWidget* dono) -> TForm* { return new EtiquetasFalsasValMer(dono); });
  TabelaPrecoPadrao = 1;
  tmovValMer& f = Abrir();
  f.eCodTab->setText("1");
  f.rbVenAtu->setChecked(true);
  f.ePorRea->setText("-10");
  Campo(f, "ValPro");
  f.cbBanPro->setChecked(true);
  EXPECT_TRUE(f.bIns->isVisibleTo(&f));
  EXPECT_FALSE(f.bCon->isVisibleTo(&f));
  EXPECT_FALSE(f.lbMer->isColumnHidden(4));

  QString tabela, tipo, quantidade;
  const auto escolher = [&](QList<QPair<int, QString>> itens) {
    dialogos.EsperarModal("movInsPro", [&, itens](QWidget&) {
      tabela = itemFalsoValMer->property("NumTab").toString();
      tipo = itemFalsoValMer->property("TipMov").toString();
      quantidade = itemFalsoValMer->eQua->text();
      itemFalsoValMer->Escolher(itens);
      return int(mrOk);
    });
  };
  escolher({{1, "2"}});
  escolher({{1, "2"}, {4, "1"}});
  dialogos.EsperarModal("movInsPro", [](QWidget&) { return int(mrCancel); });
  f.bIns->click();
  EXPECT_EQ(tabela, "1");
  EXPECT_EQ(tipo, "CadPedSai");
  EXPECT_EQ(quantidade, "1");
  EXPECT_EQ(Lista(f), (QStringList{"CAM=0,00>180,00(4,00)", "CAL=0,00>0,00(1,00)"}));

  // Calça is not in the table: told and skipped; Camisa writes its
  // reference and grade (colours AZ and VM), not the other grade.
  dialogos.EsperarMensagem("Não será possível desfazer", 1);
  dialogos.EsperarMensagem("Código de Barras nº:CAL", 1);
  dialogos.EsperarMensagem("O processo de alteração foi concluído.", 1);
  f.bExe->click();
  EXPECT_EQ(Texto("select string_agg(codmer || '=' || valpro::numeric(12, 2) || ' ' || coalesce(datpro::text, '-'), ', ' "
                  "order by codmer) from itetabpr where codtabpre = 1"),
            "1=180.00 2026-03-15, 2=180.00 2026-03-15, 3=0.00 -");

  ASSERT_TRUE(f.bEti->isEnabled());
  dialogos.EsperarModal("relEtiMer", [&etiquetas](QWidget& w) {
    auto& e = static_cast<EtiquetasFalsasValMer&>(w);
    EXPECT_TRUE(e.somou);
    for (int i = 0; i < e.lbMer->count(); ++i)
      etiquetas << e.lbMer->item(i)->text() + (e.lbMer->item(i)->checkState() == Qt::Checked ? "" : " (desmarcada)");
    return int(mrOk);
  });
  f.bEti->click();
  EXPECT_EQ(etiquetas, (QStringList{"1\t4\tCAM\tCamisa\tUN\t      0,00\t007\tRoupas\t\t\t\t\tAZ\tAzul\tP\t\t\t\t\tCAM AZ\t\t\t",
                                    "4\t1\tCAL\tCalça\tUN\t      0,00\t000\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"}));
}

TEST_F(ValMerForm, AlterarPrecoDaTabelaAbreAAtualizacaoELeAGradeDeNovo) {
  QPointer<TcadTabPre> tabela = qobject_cast<TcadTabPre*>(CriarFormulario(QStringLiteral("TcadTabPre")));
  ASSERT_NE(tabela.data(), nullptr);
  tabela->Show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(tabela->AlterarPreco1->isVisible());
  dialogos.EsperarModal("movValMer", [this](QWidget& w) {
    auto& f = static_cast<tmovValMer&>(w);
    f.eCodTab->setText("1");
    f.ePorRea->setText("10");
    Campo(f, "ValVen");
    f.bCon->click();
    ExecutarLista(f);
    return int(mrOk);
  });
  tabela->AlterarPreco1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select count(*) from itetabpr where codtabpre = 1 and valven = 110"), "3");
  delete tabela.data();
}

}  // namespace

#include "movvalmer_test.moc"
