// test-label: db
// The cost sheet: the standard composition, price from cost and profit from
// price, an order's own percentages, printing and the order's write-back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "business/producao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "masterdata/prices/cadcusmer.h"
#include "masterdata/prices/movcuspro.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class CusProTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosPrecos();
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Malharia Boa Vista Ltda";
    filialAnterior = NomeFilial;
    NomeFilial = "Matriz";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
    nomeAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("NORVEL");
  }
  void TearDown() override {
    delete form.data();
    QCoreApplication::setApplicationName(nomeAnterior);
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    BancoProdutos::TearDown();
  }
  // The sheet as the menu opens it, shown.
  TmovCusPro& Abrir(int codPed = 0) {
    delete form.data();
    form = qobject_cast<TmovCusPro*>(CriarFormulario(QStringLiteral("TmovCusPro")));
    EXPECT_NE(form.data(), nullptr);
    form->vCodPed = codPed;
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  // "Editar Despesas": the register opens (and creates the standard rows).
  void EditarDespesas(TmovCusPro& f) {
    dialogos.EsperarModal("TcadCusMer", [](QWidget&) { return int(mrOk); });
    f.bEditarDespesas->click();
  }
  QString Celula(TmovCusPro& f, int linha, int coluna) {
    const QTableWidgetItem* item = f.sg->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
  }
  int Ultima(TmovCusPro& f) { return f.sg->rowCount() - 1; }
  QString Coluna(TmovCusPro& f, int coluna) {
    QStringList textos;
    for (int l = 1; l < f.sg->rowCount(); ++l) textos << Celula(f, l, coluna);
    return textos.join(u'|');
  }
  QByteArray ImprimirEmArquivo(TmovCusPro& f) {
    QFile layout(pasta->Arquivo("ini/RelCusPro.ini"));
    EXPECT_TRUE(layout.exists());
    if (layout.open(QIODevice::Append)) layout.write("Arquivo=1\r\nSaida=custo.txt\r\n");
    layout.close();
    EsperarRelatorioEmArquivo(dialogos);
    f.bImprimir->click();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }

  QPointer<TmovCusPro> form;
  SaidasGravadas gravadas;
  QString razaoAnterior, filialAnterior, nomeAnterior;
};

TEST_F(CusProTeste, ComposicaoPadraoPrecoPeloCustoELucroPeloPreco) {
  TmovCusPro& f = Abrir();
  EXPECT_EQ(f.sg->rowCount(), 2) << "sem despesas: só o cabeçalho e o preço";
  EditarDespesas(f);
  EXPECT_EQ(Texto("select string_agg(trim(cusmer) || '=' || por::text, ';' order by cod) from cusmer"),
            "% I.C.M.S=18;% P.I.S./Cofins=3.65;% I.R./C.S./Sim=2.28;% Frete=2.3;% Comissäo=8;"
            "% Custo Fixo=20;% Lucro Líquido=10");
  ASSERT_EQ(f.sg->rowCount(), 9);
  EXPECT_EQ(Celula(f, Ultima(f), 0), "Preço de Venda");

  f.eValCus->setText("100");
  EXPECT_EQ(Coluna(f, 2), "50,32|10,20|6,37|6,43|22,37|55,91|27,96|279,56");
  EXPECT_EQ(Coluna(f, 4), "50,32|10,20|6,37|6,43|22,37|55,91|27,96|279,56");

  f.eValVen->setText("279,56");
  EXPECT_EQ(Celula(f, 7, 3), "10,00");
  EXPECT_EQ(Celula(f, 7, 4), "27,95");
  EXPECT_EQ(Celula(f, 1, 4), "50,32");

  // A defined percentage typed in the grid computes the price again.
  f.sg->item(6, 3)->setText("30,00");
  EXPECT_EQ(Celula(f, Ultima(f), 2), "279,56");
  EXPECT_NE(Celula(f, Ultima(f), 4), "279,56");
}

TEST_F(CusProTeste, SomaZeroNaoCalculaEConsultasAvisam) {
  Exec("insert into cusmer (cod, cusmer, por) values (1, 'Frete', 0), (2, 'Lucro', 0)");
  Exec("insert into mercador (cod, codbar, mer, valcus, valven) values (4, '77', 'Camisa polo', 40, 90)");
  TmovCusPro& f = Abrir();
  f.eValCus->setText("100");
  EXPECT_EQ(Coluna(f, 2), "||");
  EXPECT_EQ(Coluna(f, 4), "||");

  f.eCodCli->setText("55");
  EXPECT_EQ(f.lCli->text(), "não encontrado");
  f.eCodBar->setText("77");
  EXPECT_EQ(f.lMer->text(), "Camisa polo");
  EXPECT_EQ(f.eValCus->text().trimmed(), "40,00");
  EXPECT_EQ(f.eValVen->text().trimmed(), "90,00");
  f.eCodBar->setText("78");
  EXPECT_EQ(f.lMer->text(), "não encontrado");
}

TEST_F(CusProTeste, PedidoGuardaSeusPercentuaisAoImprimir) {
  Exec("insert into cusmer (cod, cusmer, por) values (1, 'ICMS', 18), (2, 'Frete', 2), (3, 'Lucro', 10)");
  Exec("insert into pedsai (cod, valliq) values (5, 500)");
  Exec("insert into detcuspedsai (codpedsai, codcusmer, por) values (5, 2, 4), (5, 99, 1.5)");
  TmovCusPro& f = Abrir(5);
  EXPECT_EQ(Coluna(f, 0), "ICMS|Frete|Lucro|Preço de Venda|não encontrada");
  EXPECT_EQ(Coluna(f, 3), "18,00|4,00|10,00||1,50");

  f.sg->item(1, 3)->setText("12,00");
  f.eValCus->setText("200");
  const QByteArray texto = ImprimirEmArquivo(f);
  EXPECT_FALSE(texto.isEmpty());
  EXPECT_EQ(Texto("select string_agg(codcusmer || '=' || round(por, 2)::text, ';' order by codcusmer) "
                  "from detcuspedsai where codpedsai = 5"),
            "1=12.00;2=4.00;3=10.00;99=1.50");

  TmovCusPro& g = Abrir(5);
  EXPECT_EQ(Coluna(g, 3), "12,00|4,00|10,00||1,50");
}

TEST_F(CusProTeste, FolhaImpressaEmOitentaColunas) {
  Exec("insert into cusmer (cod, cusmer, por) values (1, 'ICMS', 18), (2, 'Frete', 2), (3, 'Lucro', 10)");
  Exec("insert into cliente (cod, fan) values (3, 'Loja Central')");
  Exec("insert into mercador (cod, codbar, mer, valcus, valven) values (4, '77', 'Camisa polo', 40, 90)");
  TmovCusPro& f = Abrir();
  f.eCodCli->setText("3");
  f.eCodBar->setText("77");
  f.eValCus->setText("100");
  CompararComDourado(ImprimirEmArquivo(f), "masterdata/prices/tests/dados/custo_produto.txt");
}

TEST_F(CusProTeste, CustoDoPedidoMostraOLucroDoValorDoPedido) {
  Exec("insert into cusmer (cod, cusmer, por) values (1, 'ICMS', 18), (2, 'Frete', 2), (3, 'Lucro', 10)");
  Exec("insert into mercador (cod, codbar, mer, valcus) values (2, 'A', 'Camisa', 50)");
  Exec("insert into itepedsa (codped, codmer, quaven) values (5, 2, 2)");
  Exec("insert into detcuspedsai (codpedsai, codcusmer, por) values (5, 2, 4)");
  QStringList vistos;
  dialogos.EsperarMensagem("Aviso importante", 1);
  dialogos.EsperarModal("movCusPro", [&](QWidget& w) {
    auto& f = static_cast<TmovCusPro&>(w);
    for (int l = 1; l < f.sg->rowCount(); ++l) vistos << Celula(f, l, 3) + "/" + Celula(f, l, 4);
    return int(mrOk);
  });
  MostrarCustoPedido("itepedsa", "mercador", "QuaVen", 5, Decimal(200));
  // cost 100, price 200: ICMS 36, freight 8 (the order's 4 %), profit 56 = 28 %
  EXPECT_EQ(vistos, (QStringList{"18,00/36,00", "4,00/8,00", "28,00/56,00", "/200,00"}));
}

TEST_F(CusProTeste, CadastroNumeraNovaDespesaDepoisDaUltima) {
  Exec("insert into cusmer (cod, cusmer, por) values (4, 'ICMS', 18)");
  TcadCusMer f;
  EXPECT_EQ(Contar("select count(*) from cusmer"), 1) << "padrões só numa composição vazia";
  f.nav->Insert();
  f.p->FieldByName("CusMer")->SetAsString("Embalagem");
  f.p->FieldByName("Por")->SetAsString("1.5");
  f.nav->Post();
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(cusmer), ',' order by cod) from cusmer"),
            "4:ICMS,5:Embalagem");
}

class RateioTeste : public CusProTeste {
protected:
  void SetUp() override {
    CusProTeste::SetUp();
    if (HasFatalFailure()) return;
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "RateioLucro", "1");
    Exec("insert into cusmer (cod, cusmer, por) values (1, 'ICMS', 18), (2, 'Lucro', 10)");
    Exec("insert into vendedor (cod, ven) values (1, 'Ana'), (2, 'Beto'), (3, 'Caio')");
  }
};

TEST_F(RateioTeste, DivideOLucroEGravaAsComissoesDoPedido) {
  Exec("insert into pedsai (cod, valliq, codven, porcom) values (8, 280, 9, 7), (9, 0, 9, 7)");
  Exec("insert into venven (codpedsai, codven, porcom) values (8, 9, 1)");
  TmovCusPro& f = Abrir(8);
  ASSERT_TRUE(f.gbRatLuc->isVisibleTo(&f));
  EXPECT_EQ(f.ePorVen->text(), "10");
  f.eCodVen[0]->setText("1");
  EXPECT_EQ(f.lVen[0]->text(), "Ana");
  f.ePorVenSel[0]->setText("50");
  f.eCodVen[1]->setText("2");
  f.ePorVenSel[1]->setText("50");
  f.eValCus->setText("100");
  // price 100 / 0.72 = 138.8889; profit 13.8889: seller 10 %, firm 90 %
  EXPECT_EQ(f.eValVenLuc->text().trimmed(), "1,39");
  EXPECT_EQ(f.eValEmp->text().trimmed(), "12,50");
  EXPECT_EQ(f.ePorVenLuc->text().trimmed(), "1,00");
  EXPECT_EQ(f.eValVenSel[0]->text().trimmed(), "0,69");
  ImprimirEmArquivo(f);
  EXPECT_EQ(Texto("select codven || '/' || round(porcom, 4)::text from pedsai where cod = 8"), "1/0.2480");
  EXPECT_EQ(Texto("select string_agg(codven || '/' || round(porcom, 4)::text, ';') from venven where codpedsai = 8"),
            "2/0.2480");

  TmovCusPro& g = Abrir(9);
  g.eCodVen[0]->setText("3");
  g.ePorVenSel[0]->setText("100");
  g.eValCus->setText("100");
  ImprimirEmArquivo(g);
  EXPECT_EQ(Texto("select codven || '/' || round(porcom, 4)::text from pedsai where cod = 9"), "3/0.0000");
}

}  // namespace
