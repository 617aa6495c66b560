// test-label: gui
// "Venda Antigo" and "Configurar Venda Antiga" of "Cadastro de Vendas",
// offscreen on a real database: the form's set-up hides both entries (the
// feature is being switched off), so the tests run their commands as the
// entries do.  Each style is written to the workstation's matrix printer
// with its driver's codes and compared byte for byte: the receipt layout,
// the 135-column layout with its page breaks and its cost variant, the text
// template, and the report engine's layout; the notice drawn one time in
// nine, the style that does not exist, and the output set-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/tests/impressao_venda_teste.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"

namespace {

class ImpressaoAntigaVenda : public ImpressaoVendaForm {
protected:
  void SetUp() override {
    ImpressaoVendaForm::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    MudarDireito("CadPedSai", 1);
    computadorAnterior = Pg.gNomeComputador;
    empresaAnterior = RegCli.Cadastro[EmpresaAtual];
    Pg.gNomeComputador = "ESTACAO1";
    RegCli.Cadastro[EmpresaAtual].Fantasia = "Loja Serra";
    RegCli.Cadastro[EmpresaAtual].Razao = "Serra Comércio de Roupas Ltda";
    RegCli.Cadastro[EmpresaAtual].cgc = "11.222.333/0001-81";
    impressao.Adicionar("Matricial on LPT1:", "Epson FX");
    impressao.Adicionar("Epson", "Epson LX-300");
    Escrever("ini/ComImp.ini",
             "[Epson LX-300]\r\nComandoExemplo=27,87,49\r\nliga.ReIniImp=27,64\r\nliga.Sublinhado=27,45,49\r\n"
             "desl.Sublinhado=27,45,48\r\nliga.Negrito=27,69\r\ndesl.Negrito=27,70\r\nliga.Condencado=15\r\n"
             "liga.Normal=18\r\n");
    Saida(60);
    Geral("Endereco", "Rua das Flores, 10");
    Geral("Fone", "48 3222-1111");
    Geral("Filial", "Centro");
    Exec("insert into cidade (cod, cid, uf) values (3, 'Lages', 'SC')");
    Exec("update cliente set cgc = '111.444.777-35', fon = '49 3222-0000', rua = 'Rua B, 5', bai = 'Centro', "
         "codcid = 3, cep = '88500000' where cod = 1");
    Exec("insert into vendedor (cod, ven) values (1, 'Bruno')");
    Exec("update pedsai set valdes = 5, valjur = 2, valliq = 97 where cod = 10");
    Exec("update mercador set mer = 'Camisa social de linho bordada gola alta' where codbar = 'CAM1'");
  }
  void TearDown() override {
    Pg.gNomeComputador = computadorAnterior;
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior;
    ImpressaoVendaForm::TearDown();
  }
  void Escrever(const QString& relativo, const QByteArray& texto) {
    QFile f(pasta->Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
  }
  // The workstation's output of the old prints: the "Epson" printer.
  void Saida(int linhas) {
    TIni config("\\ini\\config.ini");
    const QString secao = "Individuais.ESTACAO1.ImpOrc";
    config.WriteString(secao, "rgSai", "1");
    config.WriteString(secao, "eImpMat", "1");
    config.WriteString(secao, "eNumColMat", "136");
    config.WriteString(secao, "eNumLinMat", QString::number(linhas));
  }
  void Geral(const QString& chave, const QString& valor) { TIni("\\ini\\config.ini").WriteString("geral", chave, valor); }
  void Parcelas(int n) {
    for (int i = 0; i < n; ++i)
      Exec(QString("insert into parped (codped, tip, dat, val) values (10, 'V', date '2027-01-13' + %1, %2)")
               .arg(i * 30)
               .arg(i == 0 ? "1150.5" : "7"));
  }
  // "Venda Antigo" of sale 10 with the draw given; the bytes written to the
  // printer's output (the engine's own outputs included).
  QByteArray ImprimirAntiga(int sorteio = 0) {
    QByteArray bytes;
    const std::size_t antes = gravadas.Trabalhos().size();
    AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
      f.p->Locate("cod", 10);
      f.dspDataChange();
      ASSERT_NE(f.Orcamento1, nullptr);
      f.SortearAvisoImpressaoAntiga = [sorteio] { return sorteio; };
      f.Orcamento1->trigger();
      EXPECT_TRUE(f.isEnabled());
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    for (std::size_t i = antes; i < gravadas.Trabalhos().size(); ++i)
      if (gravadas.Trabalhos()[i].tipo == TrabalhoGravado::Texto) bytes += gravadas.Trabalhos()[i].bytes;
    return bytes;
  }

  ImpressaoFalsa impressao;
  QString computadorAnterior;
  tRegCliCad empresaAnterior;
};

// The entries are made and hidden; "Venda" takes Ctrl+P.
TEST_F(ImpressaoAntigaVenda, EntradasOcultasEVendaComCtrlP) {
  AbrirVendasPeloMenu<tcadPedSaiNew>([](tcadPedSaiNew& f) {
    ASSERT_NE(f.Orcamento1, nullptr);
    ASSERT_NE(f.ConfigurarOrcamento1, nullptr);
    EXPECT_EQ(f.Orcamento1->text(), "Venda Antigo");
    EXPECT_EQ(f.ConfigurarOrcamento1->text(), "Configurar Venda Antiga");
    EXPECT_FALSE(f.Orcamento1->isVisible());
    EXPECT_FALSE(f.ConfigurarOrcamento1->isVisible());
    EXPECT_EQ(f.Venda1->shortcut(), QKeySequence("Ctrl+P"));
  });
}

// The receipt layout: two instalments, none, and 14 of which the first 11
// print; the empty lines of NumLinApo at the end.
TEST_F(ImpressaoAntigaVenda, ReciboComSemEComQuatorzeParcelas) {
  struct Caso {
    int parcelas;
    const char* dourado;
  };
  Geral("NumLinApo", "2");
  for (const Caso c : {Caso{2, "sales/order/tests/dados/antiga_recibo_2_parcelas.txt"},
                       Caso{0, "sales/order/tests/dados/antiga_recibo_a_vista.txt"},
                       Caso{14, "sales/order/tests/dados/antiga_recibo_14_parcelas.txt"}}) {
    Exec("delete from parped where codped = 10");
    Parcelas(c.parcelas);
    const QByteArray texto = ImprimirAntiga();
    CompararComDourado(texto, c.dourado);
    EXPECT_TRUE(texto.contains("Camisa social de linho bordad ")) << c.dourado;   // 40 characters cut to 29
  }
}

// 135 columns on pages of 60 lines: 55 more items break the page after the
// item that passes line 60, and the header comes again with page 02.
TEST_F(ImpressaoAntigaVenda, CentoETrintaECincoColunasQuebraPaginaERepeteCabecalho) {
  Exec("insert into mercador (cod, codbar, mer, uni) select g, 'R' || g, 'Produto ' || g, 'PC' "
       "from generate_series(100, 154) g");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) select g, 10, g, 1, g / 10.0, 0 "
       "from generate_series(100, 154) g");
  Exec("update pedsai set valbru = 798.5, valliq = 795.5 where cod = 10");
  Geral("EstOrc", "2");
  const QByteArray texto = ImprimirAntiga();
  CompararComDourado(texto, "sales/order/tests/dados/antiga_135_colunas.txt");
  EXPECT_EQ(texto.count("P\xa0g: 02"), 1);   // code page 850
  EXPECT_EQ(texto.count('\f'), 2);
}

// With MudValCus: "Sim" prints the sale's values under "O R Ç A M E N T O",
// "Não" the costs under "Valor de Custo".
TEST_F(ImpressaoAntigaVenda, CentoETrintaECincoColunasComCustos) {
  struct Caso {
    int resposta;
    const char* dourado;
  };
  Geral("EstOrc", "2");
  MudarDireito("CadPedSai.MudValCus", 1);
  Exec("update itepedsa set valcus = 6 where codped = 10");
  for (const Caso c : {Caso{1, "sales/order/tests/dados/antiga_135_venda.txt"},
                       Caso{2, "sales/order/tests/dados/antiga_135_custo.txt"}}) {
    dialogos.EsperarMensagem("Imprimir Valor de Venda", c.resposta);
    const QByteArray texto = ImprimirAntiga();
    CompararComDourado(texto, c.dourado);
    EXPECT_TRUE(texto.contains("Camisa social de linho bordada ")) << c.dourado;   // 40 characters cut to 30
  }
}

// The text template: fields of the sale, the customer and the city, the
// company, an item block of two lines per item, instalments side by side
// two at a time, the totals, the capitals and the page ejected.
TEST_F(ImpressaoAntigaVenda, ModeloDeTextoDaVenda) {
  Geral("EstOrc", "3");
  Parcelas(3);
  Exec("insert into desips (coditepedsai, des) values (43, 'barra italiana')");
  Escrever("ini/ImpPedSa.ini",
           "[geral]\r\ntabela=pedsai\r\n[ColLin]\r\n001@2RAZAOSOCIAL=1|1|maiusculo|\r\n002@2NOMEFANTASIA=50|1||\r\n"
           "003@2CNPJ=1|2||\r\n004@2DATA=50|2|dd/mm/yyyy|\r\n005Pedido:=1|3||\r\n006@1pedsai.cod=10|3|00000|\r\n"
           "007@1raz=1|4|maiusculo|\r\n008@1cid=40|4||\r\n009@1uf=60|4||\r\n010@2IMPRIMIRITENS=1|6||\r\n"
           "011codmer=1|6|000|\r\n012quaven=10|6|%8.2f|\r\n013valven=20|6|%10.2f|\r\n014des=5|7||\r\n"
           "015@2PROXIMOITEM=1|7||\r\n016Total qtde:=1|8||\r\n017@2TOTQUAVEN=15|8|%8.2f|\r\n"
           "018@3VALMER=30|8|%10.2f|\r\n019@2IMPRIMIRCONDPGTO=1|10||\r\n020dat=1|10|dd/mm/yy|\r\n"
           "021val=12|10|%8.2f|\r\n022@2PROXIMACONDPGTO=1|10||\r\n023dat=30|10|dd/mm/yy|\r\n"
           "024val=41|10|%8.2f|\r\n025@2FIMCONDPGTO=1|10||\r\n026fim=1|13||\r\n027@2PAG=70|13||\r\n"
           "[Configuracao]\r\nEjetar=1\r\n");
  CompararComDourado(ImprimirAntiga(), "sales/order/tests/dados/antiga_modelo.txt");
}

TEST_F(ImpressaoAntigaVenda, ModeloSemParcelasPagamentoAVistaESemCliente) {
  Geral("EstOrc", "3");
  Escrever("ini/ImpPedSa.ini",
           "[ColLin]\r\n001@2IMPRIMIRCONDPGTO=1|2||\r\n002dat=5|2||\r\n003@2FIMCONDPGTO=1|2||\r\n"
           "[Configuracao]\r\nEjetar=0\r\n");
  EXPECT_EQ(ImprimirAntiga(), QByteArray("\r\n    Pgto \x85 vista"));
  Exec("update pedsai set codcli = 99 where cod = 10");
  dialogos.EsperarMensagem("Cliente não encontrado", 1);
  EXPECT_EQ(ImprimirAntiga(), QByteArray());
}

// Style "4": the sale through the report engine's \ini\OrcCli.ini, at once.
TEST_F(ImpressaoAntigaVenda, MotorDeRelatorioComOrcCli) {
  Geral("EstOrc", "4");
  Escrever("ini/OrcCli.ini", LayoutImpressaoTeste({{"pFinRel", {"Ven001", "ValLiq", "TotIte"}}}));
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  const QByteArray engine = ImprimirAntiga();
  EXPECT_TRUE(engine.contains("pFinRel.Ven001:")) << engine.toStdString();
  EXPECT_TRUE(engine.contains("Pgto")) << engine.toStdString();
}

// A style that does not exist: the message, the output opened and closed
// with nothing in it.
TEST_F(ImpressaoAntigaVenda, EstiloInexistenteAvisaENadaImprime) {
  Geral("EstOrc", "9");
  dialogos.EsperarMensagem("Estilo não defino", 1);
  EXPECT_EQ(ImprimirAntiga(), QByteArray());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao Imprimir Cupom");
}

// The notice comes when the draw gives 5, and the print follows it.
TEST_F(ImpressaoAntigaVenda, AvisoDeDesativacaoQuandoOSorteioDaCinco) {
  struct Caso {
    int sorteio;
    bool aviso;
  };
  for (const Caso c : {Caso{5, true}, Caso{4, false}, Caso{0, false}, Caso{8, false}}) {
    if (c.aviso) dialogos.EsperarMensagem("será desativado nos próximos dias", 1);
    EXPECT_FALSE(ImprimirAntiga(c.sorteio).isEmpty()) << c.sorteio;
  }
}

TEST_F(ImpressaoAntigaVenda, BaixaAoImprimirFalhaNadaImpresso) {
  MudarDireito("CadPedSai.BaiAoImp", 1);
  Exec("create function falha_baixa_antiga() returns trigger language plpgsql as $$ begin raise exception "
       "'estoque travado'; end $$");
  Exec("create trigger falha_baixa_antiga before update of bai on pedsai for each row when (new.bai = 1) "
       "execute function falha_baixa_antiga()");
  dialogos.EsperarMensagem("Erro ao Baixar Estoque", 1);
  EXPECT_EQ(ImprimirAntiga(), QByteArray());
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  EXPECT_EQ(Texto("select bai from pedsai where cod = 10"), "0");
}

// "Configurar Venda Antiga": refused without ConImpOrc; with it the output
// set-up of this workstation's section.
TEST_F(ImpressaoAntigaVenda, ConfigurarPedeODireitoEGravaASaida) {
  MudarDireito("CadPedSai.ConImpOrc", 0);
  AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
    dialogos.EsperarMensagem("Não pode Configurar", 1);
    f.ConfigurarOrcamento1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  MudarDireito("CadPedSai.ConImpOrc", 1);
  TIni("\\ini\\config.ini").EraseSection("Individuais.ESTACAO1.ImpOrc");
  AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
    dialogos.EsperarModal("ConfigurarImpressao", [](QWidget&) { return int(mrOk); });
    f.ConfigurarOrcamento1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_FALSE(LerValorIni("\\ini\\config.ini", "Individuais.ESTACAO1.ImpOrc", "rgSai", "#") == "#");
}

}  // namespace
