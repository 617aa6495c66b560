// test-label: db
// The cost-centre register opened from the menu: the tree read in the
// background, one listing at a time, the refusal of a centre as its own
// parent, the centre's right written once, and the printed listing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMap>
#include <QFile>
#include <QTreeWidget>

#include "finance/treasury/centros/ccencus.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class CentrosCusto : public BancoTesouraria {
protected:
  void NoCadastro(const std::function<void(tcadCenCus&)>& acao) {
    bool aberto = false;
    dialogos.EsperarModal("cadCenCus", [&](QWidget& w) {
      aberto = true;
      auto& f = dynamic_cast<tcadCenCus&>(w);
      Esperar(f);
      acao(f);
      Esperar(f);
      return int(mrCancel);
    });
    QAction* item = ItemDoMenu("&Cadastros", "Centro de Custo");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(aberto);
  }
  // Until the running listing was applied (the queued call handled).
  static void Esperar(tcadCenCus& f) {
    QElapsedTimer t;
    t.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (!f.Liberado() && t.elapsed() < 20000);
    QCoreApplication::processEvents();
  }
  static QString Arvore(QTreeWidgetItem* pai) {
    QStringList r;
    for (int i = 0; i < pai->childCount(); ++i) {
      QTreeWidgetItem* no = pai->child(i);
      const QString filhos = Arvore(no);
      r << no->text(0) + (filhos.isEmpty() ? QString() : u'(' + filhos + u')');
    }
    return r.join(u',');
  }
  static QString Arvore(tcadCenCus& f) { return Arvore(f.tv->invisibleRootItem()); }
};

TEST_F(CentrosCusto, ArvoreDosAtivosEPaiExcluidoEscondeORamo) {
  Exec("insert into cencus (cod, cencus, codcencus, ativo) values (1, 'Fábrica', 0, 1), (2, 'Corte', 1, 1), "
       "(3, 'Loja', null, 1), (4, 'Antigo', 3, 0), (5, 'Vitrine', 4, 1)");
  NoCadastro([this](tcadCenCus& f) {
    EXPECT_EQ(Arvore(f), QStringLiteral("1  Fábrica(2  Corte),3  Loja"));
    ASSERT_NE(f.tv->currentItem(), nullptr);
    EXPECT_EQ(f.tv->currentItem()->text(0), QStringLiteral("1  Fábrica"));
    EXPECT_TRUE(f.tv->isVisibleTo(&f));
    // The grid keeps the centre whose parent is deleted.
    EXPECT_TRUE(f.p->Locate("Cod", 5));
    EXPECT_EQ(f.Listagens(), 1);
  });
}

// Each field of the centre shows once: the designed boxes are not repeated
// among the fields the dictionary adds.
TEST_F(CentrosCusto, CadaCampoApareceUmaVez) {
  // The shipped dictionary's fields of the centres: the form designs some,
  // the dictionary adds the others.
  PastaTeste pasta;
  {
    TIni dicionario(QStringLiteral("\\ini\\tabelas.ini"));  // written when it goes
    for (const char* campo : {"Cod=autoinc*", "CenCus=character(40)", "CodFor=integer", "Blo=integer",
                              "CodCenCus=integer", "UsaInt=smallint", "ativo=integer", "CapDia=integer"})
      dicionario.WriteString(QStringLiteral("CenCus.campos"), QString::fromLatin1(campo).section(u'=', 0, 0),
                             QString::fromLatin1(campo).section(u'=', 1));
    dicionario.WriteString(QStringLiteral("CenCus.DisplayLabel"), QStringLiteral("CapDia"),
                           QStringLiteral("Capacidade Diária"));
  }
  NoCadastro([](tcadCenCus& f) {
    QMap<QString, int> vezes;
    for (QWidget* w : f.findChildren<QWidget*>())
      if (auto* c = dynamic_cast<TControleDeCampo*>(w); c && c->DataSource() == f.dsp && w->isVisibleTo(&f))
        ++vezes[c->DataField().toLower()];
    for (const char* campo : {"cod", "cencus", "codcencus", "blo", "capdia"})
      EXPECT_EQ(vezes.value(campo), 1) << campo;
    for (auto it = vezes.cbegin(); it != vezes.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  });
}

TEST_F(CentrosCusto, TabelaVaziaArvoreVazia) {
  Exec("delete from cencus");
  NoCadastro([](tcadCenCus& f) {
    EXPECT_EQ(f.tv->topLevelItemCount(), 0);
    EXPECT_EQ(f.tv->currentItem(), nullptr);
  });
}

TEST_F(CentrosCusto, DuasListagensJuntasRodamUmaVez) {
  Exec("insert into cencus (cod, cencus) values (1, 'Fábrica')");
  NoCadastro([](tcadCenCus& f) {
    const int antes = f.Listagens();
    EXPECT_TRUE(f.Listar());
    EXPECT_FALSE(f.Listar());
    Esperar(f);
    EXPECT_EQ(f.Listagens(), antes + 1);
  });
}

TEST_F(CentrosCusto, ProprioPaiRecusadoEChaveGravadaUmaVez) {
  UsuarioComRegras({});
  NoCadastro([this](tcadCenCus& f) {
    f.nav->Insert();
    f.p->FieldByName("CenCus")->SetAsString("Fábrica");
    f.nav->Post();
    const int cod = f.p->FieldByName("Cod")->AsInteger();
    Esperar(f);
    f.nav->Edit();
    f.p->FieldByName("CodCenCus")->SetAsInteger(cod);
    dialogos.EsperarMensagem("Você informou o centro de custo como pai dele mesmo.", 1);
    EXPECT_THROW(f.nav->Post(), tMeuErro);
    EXPECT_EQ(f.p->State(), TDataSetState::dsEdit);
    f.p->FieldByName("CodCenCus")->Clear();
    f.nav->Post();
    Esperar(f);
    EXPECT_EQ(Arvore(f), QStringLiteral("%1  Fábrica").arg(cod));
    // The caption's closing blank is not told apart by the text column.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(des || '|' || valdef || '|' || mod, ',') from cadastro "
                                   "where cad = 'CadCenCus.Mov-%1'").arg(cod)),
              QStringLiteral("(%1) Fábrica|0|Cadastros").arg(cod));
  });
}

TEST_F(CentrosCusto, InternoComProducaoECodigoDigitadoQuandoInteiro) {
  const bool producao = RegCli.Cadastro[EmpresaAtual].Producao;
  for (const bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    RegCli.Cadastro[EmpresaAtual].Producao = ligado;
    if (ligado) GravarValorIni("\\ini\\tabelas.ini", "cencus.campos", "cod", "integer*");
    NoCadastro([ligado](tcadCenCus& f) {
      EXPECT_EQ(f.cbUsaInt->isVisibleTo(&f), ligado);
      EXPECT_EQ(f.eCod->isReadOnly(), !ligado);
    });
  }
  RegCli.Cadastro[EmpresaAtual].Producao = producao;
}

TEST_F(CentrosCusto, ListagemSemCabecalhoDeColunas) {
  const CabecalhoRelatorioTeste cabecalho(QStringLiteral("Loja Central Ltda"), QStringLiteral("NORVEL"),
                                          QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
  LayoutEmArquivoTeste(*pasta, QStringLiteral("cadCenCus.ini"));
  Exec("insert into cencus (cod, cencus, ativo) select g, 'Centro ' || g, 1 from generate_series(1, 61) g");
  Exec("insert into cencus (cod, cencus, ativo) values (62, 'Excluído', 0)");
  SaidasGravadas gravadas;
  QByteArray texto;
  NoCadastro([&](tcadCenCus& f) { texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.ListagemCentros->trigger(); }); });
  CompararComDourado(texto, "finance/treasury/tests/dados/listagem_centros_custo.txt");
}

// Opened by a look-up's "Inserir" (the cost centres' look-up asks for the
// table's key, nothing searched): the centre confirmed closes the register,
// which hands the look-up the new centre's code and tells it it closed; the
// look-up waits for that to search the code and show the new row.
TEST_F(CentrosCusto, AbertoPelaBuscaDevolveOCodigoDoCentroGravado) {
  UsuarioComRegras({});
  Pg.gAbrirQuem = QStringLiteral("CadCenCus");
  Pg.gAbrirInserir = true;
  Pg.gCampoProcurado = QStringLiteral("CenCus.Cod");
  Pg.gValorProcurado.clear();
  Pg.gFechouCadastro = false;
  QString cod;
  NoCadastro([&cod](tcadCenCus& f) {
    ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
    f.p->FieldByName("CenCus")->SetAsString("Vendas de Imóveis");
    f.nav->Post();
    cod = f.p->FieldByName("Cod")->AsString();
    for (int i = 0; i < 20 && !Pg.gFechouCadastro; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Told while the register closes, not only once its window is gone.
    EXPECT_FALSE(cod.isEmpty());
    EXPECT_TRUE(Pg.gFechouCadastro);
    EXPECT_EQ(Pg.gValorProcurado, cod);
    EXPECT_FALSE(Pg.gAbrirInserir);
  });
  Pg.gAbrirInserir = false;
  Pg.gCampoUsadoFind.clear();
  Pg.gValorProcurado.clear();
}
}  // namespace
