// test-label: db
// "Comercial > Relatórios > Etiquetas de Volumes" and the callers that set
// its kind: the documents or their items listed with the customer's
// address, the typed volumes, the ticks, and one label per volume printed
// through a text layout that writes each named value (the text output
// writes accented letters plain).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "business/tests/banco_vendas.h"
#include "fiscal/listings/reticar.h"
#include "fiscal/registro.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "reports/engine/rsof1.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/formulario_na_area.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/layout_texto_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const QStringList kMenuEtiCar = {"Comercial", "Relatórios", "Etiquetas de Volumes"};

const QStringList kNomesEtiqueta = {"Referencia", "Cliente",       "Documento",     "Sequencia",   "EnderecoCliente",
                                    "BairroCliente", "CidadeCliente", "UfCliente", "CepCliente",  "FoneCliente",
                                    "Controle",   "Transportadora", "Peso",         "NotaFiscal",  "CodMer",
                                    "Mercador",   "Qua",            "Cor",          "Des"};

// Sales 11 (customer 1, whose name has 40 characters; two items, the first
// with a free description) and 12 (customer 2) on load R1, 13 on R2; order
// 11 of customer 2, sold by 14 (invoice 703) and then 15 (invoices 702,
// then 704); invoice 701 (own, one item) and 709 (received).
const char kDadosEtiquetas[] =
    "insert into cidade (cod, cid, uf) values (1, 'Pelotas', 'RS');"
    "insert into cliente (cod, raz, fan, rua, bai, codcid, cep, fon, con) values "
    "(1, 'Comércio de Cereais do Sul Limitada Pelo', 'Cereais', 'Rua A, 10', 'Centro', 1, '96010-000', "
    "'53 3222-1111', 'Rita'), (2, 'Lua ME', 'Lua', 'Rua B, 20', 'Porto', 1, '96020-000', '53 3222-2222', null);"
    "insert into padmer (cod, padmer) values ('01', 'Azul');"
    "insert into mercador (cod, codbar, mer, uni, codpad) values (21, '789021', 'Arroz 5kg', 'PC', '01'), "
    "(22, '789022', 'Feijão 1kg', 'KG', null);"
    "insert into pedsai (cod, dat, codcli, codped, valbru, valliq, rom) values "
    "(11, '2026-06-10', 1, null, 40, 40, 'R1'), (12, '2026-06-10', 2, null, 10, 10, 'R1'), "
    "(13, '2026-06-10', 1, null, 10, 10, 'R2'), (14, '2026-06-11', 2, 11, 40, 40, 'R3'), "
    "(15, '2026-06-12', 2, 11, 40, 40, 'R3');"
    "insert into itepedsa (cod, codped, codmer, quaven, valven) values (101, 11, 21, 3, 10), (102, 11, 22, 2.5, 4), "
    "(103, 12, 21, 1, 10), (104, 13, 22, 1, 10);"
    "insert into desips (coditepedsai, des) values (101, 'Embalar separado');"
    "insert into ped (cod, codcli, dat) values (11, 2, '2026-06-09');"
    "insert into iteped (codped, codmer, quaped) values (11, 21, 4);"
    "insert into notfis (c, cod, proter, codcli, razsoc, rua, bai, cid, uf, cep, fon, codpedsai) values "
    "(1, 701, 'P', 1, 'Cereais do Sul Ltda', 'Rua A, 10', 'Centro', 'Pelotas', 'RS', '96010-000', '53 1', 11), "
    "(2, 709, 'T', 2, 'Fornecedor', 'Rua C', 'Norte', 'Pelotas', 'RS', '96030-000', '53 2', null), "
    "(3, 703, 'P', 2, 'Lua ME', 'Rua B, 20', 'Porto', 'Pelotas', 'RS', '96020-000', '53 3', 14), "
    "(4, 702, 'P', 2, 'Lua ME', 'Rua B, 20', 'Porto', 'Pelotas', 'RS', '96020-000', '53 3', 15), "
    "(5, 704, 'P', 2, 'Lua ME', 'Rua B, 20', 'Porto', 'Pelotas', 'RS', '96020-000', '53 3', 15);"
    "insert into itenotfi (cnotfis, codmer, codbar, mer, qua) values (1, 22, '789022', 'Feijão 1kg', 6)";

class EtiquetasCargaTeste : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->NotaFiscal = true;
    if (!FormularioRegistrado(QStringLiteral("tRelEtiCar"))) RegistrarFormulariosFiscais();
    if (!FormularioRegistrado(QStringLiteral("tcadPedSai"))) RegistrarFormulariosVenda();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("2");
    Pg.gUsuario = QStringLiteral("BIA");
    Preparar("insert into usuario (cod, usu) values (2, 'BIA') on conflict do nothing");
    Preparar(QString::fromUtf8(kDadosEtiquetas));
    for (const char* layout : {"ini/EtiCarPS.ini", "ini/EtiCarNF.ini"}) {
      QFile f(pasta->Arquivo(QLatin1String(layout)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(LayoutImpressaoTeste({{"pNiv1", kNomesEtiqueta}}, {}, 32));
    }
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }

  // The form opened from the main menu; acao works on it while it is up.
  void NoFormulario(const std::function<void(tRelEtiCar&)>& acao) {
    dialogos.EsperarModal(QStringLiteral("RelEtiCar"), [&](QWidget& w) {
      acao(dynamic_cast<tRelEtiCar&>(w));
      return int(mrCancel);
    });
    AbrirPeloMenuPrincipal(kMenuEtiCar, [](QMdiArea&) {});
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Filtrar(tRelEtiCar& f, const QString& ini, const QString& fin, const QString& carga = {}) {
    f.eCodIni->setText(ini);
    f.eCodFin->setText(fin);
    f.eRom->setText(carga);
  }
  // "Cod Cliente CodMer Qua Cor Des notfis" of each row.
  static QStringList Linhas(tRelEtiCar& f) {
    QStringList linhas;
    TabelaMemoria& t = *f.cdsPed;
    for (t.First(); !t.Eof(); t.Next()) {
      QStringList l;
      for (const char* c : {"Cod", "Cliente", "CodMer", "Qua", "Cor", "Des", "notfis"})
        l << t.FieldByName(QLatin1String(c))->AsString();
      linhas << l.join(u'|');
    }
    t.First();
    return linhas;
  }
  // "&Imprimi" printed from the preview; the lines written.
  QStringList Imprimir(tRelEtiCar& f) {
    gravadas.Limpar();
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    f.Button1->click();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) {
        QStringList linhas;
        for (const QString& l : QString::fromUtf8(t.bytes).split(u'\n'))
          if (!l.trimmed().isEmpty()) linhas << l.simplified();
        return linhas;
      }
    return {};
  }
  static QStringList Valores(const QStringList& linhas, const QString& nome) {
    QStringList v;
    for (const QString& l : linhas)
      if (l.startsWith(QStringLiteral("pNiv1.") + nome + u':')) v << l.section(u':', 1).trimmed();
    return v;
  }

  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;

private:
  tPg pgAnterior_;
};

// A sale of three volumes: three labels numbered on, each with the values
// of its row.
TEST_F(EtiquetasCargaTeste, VendaComTresVolumes) {
  NoFormulario([&](tRelEtiCar& f) {
    EXPECT_EQ(f.tNovoLabel1->text(), QStringLiteral("Pedido:"));
    EXPECT_TRUE(f.eRom->isVisible());
    f.rgTip->SetItemIndex(tRelEtiCar::kVenda);
    Filtrar(f, "11", "11");
    f.BitBtn1->click();
    EXPECT_EQ(f.eNumVol->text(), QStringLiteral("001"));
    f.eNumVol->setText("3");
    f.eTra->setText("Expresso Sul");
    f.eCon->setText("C-9");
    f.ePes->setText("12,5");
    f.BitBtn2->click();
    const QStringList linhas = Imprimir(f);
    EXPECT_EQ(Valores(linhas, "Sequencia"), QStringList({"001/003", "002/003", "003/003"}));
    QStringList primeira = linhas.mid(0, kNomesEtiqueta.size());
    EXPECT_EQ(primeira, QStringList({"pNiv1.Referencia:", "pNiv1.Cliente: Comercio de Cereais do Sul Limitada Pelo",
                                     "pNiv1.Documento: 11", "pNiv1.Sequencia: 001/003",
                                     "pNiv1.EnderecoCliente: Rua A, 10", "pNiv1.BairroCliente: Centro",
                                     "pNiv1.CidadeCliente: Pelotas", "pNiv1.UfCliente: RS",
                                     "pNiv1.CepCliente: 96010-000", "pNiv1.FoneCliente: 53 3222-1111",
                                     "pNiv1.Controle: C-9", "pNiv1.Transportadora: Expresso Sul", "pNiv1.Peso: 12,5",
                                     "pNiv1.NotaFiscal:", "pNiv1.CodMer:", "pNiv1.Mercador:", "pNiv1.Qua:",
                                     "pNiv1.Cor:", "pNiv1.Des:"}));
  });
}

// What the grid lists for each filter: a load without a range lists every
// sale of the load; per product each document has its own items under its
// own customer; an order takes the last invoice of its last sale; an
// injected load matches nothing.
TEST_F(EtiquetasCargaTeste, DocumentosPorFiltro) {
  const struct {
    const char* nome;
    int tipo;
    bool porProduto;
    const char *ini, *fin, *carga;
    QStringList linhas;
  } casos[] = {
      {"carga sem faixa", tRelEtiCar::kVenda, false, "", "", "R1",
       {"11|Comércio de Cereais do Sul Limitada Pelo|||||", "12|Lua ME|||||"}},
      {"por produto", tRelEtiCar::kVenda, true, "11", "12", "",
       {"11|Comércio de Cereais do Sul Limitada Pelo|21|3|Azul|Embalar separado|",
        "11|Comércio de Cereais do Sul Limitada Pelo|22|2,5|||", "12|Lua ME|21|1|Azul||"}},
      {"pedido com a última nota", tRelEtiCar::kPedido, false, "11", "11", "", {"11|Lua ME|||||704"}},
      {"itens do pedido", tRelEtiCar::kPedido, true, "11", "11", "", {"11|Lua ME|21|4|Azul||"}},
      {"carga injetada", tRelEtiCar::kVenda, false, "", "", "R1' or '1'='1", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    NoFormulario([&](tRelEtiCar& f) {
      f.rgTip->SetItemIndex(c.tipo);
      f.cbEtiPorProd->setChecked(c.porProduto);
      Filtrar(f, QLatin1String(c.ini), QLatin1String(c.fin), QString::fromUtf8(c.carga));
      f.BitBtn1->click();
      EXPECT_EQ(Linhas(f), c.linhas);
    });
  }
}

// A range that is not two whole numbers is refused and lists nothing.
TEST_F(EtiquetasCargaTeste, FaixaInvalidaRecusada) {
  NoFormulario([&](tRelEtiCar& f) {
    for (const auto& [ini, fin] : {std::pair{"1x", "12"}, std::pair{"11", ""}}) {
      Filtrar(f, ini, fin);
      dialogos.EsperarMensagem(QStringLiteral("Favor redigitar o código."), 1);
      f.BitBtn1->click();
      EXPECT_TRUE(f.cdsPed->IsEmpty());
    }
  });
}

// A volume count that is no number is refused; an unticked row and a row
// of 0 volumes print nothing; 20 characters cut the customer's name, 0
// gives 100; a character count that is no number prints nothing.
TEST_F(EtiquetasCargaTeste, MarcasVolumesECaracteres) {
  NoFormulario([&](tRelEtiCar& f) {
    f.rgTip->SetItemIndex(tRelEtiCar::kVenda);
    Filtrar(f, "11", "13");
    f.BitBtn1->click();
    ASSERT_EQ(f.cdsPed->RecordCount(), 3);
    f.eNumVol->setText("x");
    dialogos.EsperarMensagem(QStringLiteral("Favor redigitar a quantidade de etiquetas."), 1);
    f.BitBtn2->click();   // refused: still on 11
    f.eNumVol->setText("2");
    f.BitBtn2->click();   // 11: two volumes
    f.eNumVol->setText("0");
    f.BitBtn2->click();   // 12: none
    QTest::mouseClick(f.dbgNF->viewport(), Qt::LeftButton, {},
                      f.dbgNF->visualRect(f.dbgNF->model()->index(2, 2)).center());   // 13 unticked
    EXPECT_FALSE(f.cdsPed->FieldByName("sel")->AsBoolean());
    f.eNumCarCli->setText("20");
    EXPECT_EQ(Valores(Imprimir(f), "Cliente"), QStringList({"Comercio de Cereais", "Comercio de Cereais"}));
    f.eNumCarCli->setText("0");
    EXPECT_EQ(Valores(Imprimir(f), "Cliente"),
              QStringList(2, QStringLiteral("Comercio de Cereais do Sul Limitada Pelo")));
    EXPECT_EQ(f.eNumCarCli->text(), QStringLiteral("100"));
    f.eNumCarCli->setText("x");
    gravadas.Limpar();
    dialogos.EsperarMensagem(QStringLiteral("Favor redigitar número de caracteres para o cliente."), 1);
    f.Button1->click();
    EXPECT_TRUE(gravadas.Trabalhos().empty());
  });
}

// The invoice forms' kind: "Nota:", no load, the company's own invoices
// only, per product with the invoice's items.
TEST_F(EtiquetasCargaTeste, NotasPropriasDoFaturamento) {
  std::unique_ptr<TForm> etiquetas(CriarFormulario(QStringLiteral("tRelEtiCar")));
  ASSERT_NE(etiquetas, nullptr);
  etiquetas->setProperty("TipMov", 9);
  dialogos.EsperarModal(QStringLiteral("RelEtiCar"), [&](QWidget& w) {
    auto& f = dynamic_cast<tRelEtiCar&>(w);
    EXPECT_EQ(f.tNovoLabel1->text(), QStringLiteral("Nota:"));
    EXPECT_FALSE(f.eRom->isVisible());
    Filtrar(f, "700", "710");
    f.BitBtn1->click();
    EXPECT_EQ(Linhas(f), QStringList({"701|Cereais do Sul Ltda|||||", "702|Lua ME|||||", "703|Lua ME|||||",
                                 "704|Lua ME|||||"}));
    f.cbEtiPorProd->setChecked(true);
    Filtrar(f, "701", "701");
    f.BitBtn1->click();
    EXPECT_EQ(Linhas(f), QStringList({"701|Cereais do Sul Ltda|22|6|||"}));
    return int(mrCancel);
  });
  etiquetas->ShowModal();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The sales form's "Etiquetas para Volumes": the sale's code and load set;
// "Venda" lists that sale, the default "Pedido" the order of that code.
TEST_F(EtiquetasCargaTeste, AbertaPelaVenda) {
  MudarDireito(QStringLiteral("CadPedSai"), 1);
  AbrirPeloMenuPrincipal({"Comercial", "Vendas"}, [&](QMdiArea& area) {
    tcadPedSai* venda = FormularioNaArea<tcadPedSai>(area);
    ASSERT_NE(venda, nullptr);
    ASSERT_TRUE(venda->p->Locate(QStringLiteral("cod"), 11));
    ASSERT_TRUE(venda->EtiquetasVolumes1->isVisible());
    QStringList vistos;
    dialogos.EsperarModal(QStringLiteral("RelEtiCar"), [&](QWidget& w) {
      auto& f = dynamic_cast<tRelEtiCar&>(w);
      vistos << f.eCodIni->text() + u' ' + f.eCodFin->text() + u' ' + f.eRom->text();
      f.BitBtn1->click();
      vistos << Linhas(f);
      f.rgTip->SetItemIndex(tRelEtiCar::kVenda);
      f.BitBtn1->click();
      vistos << Linhas(f);
      return int(mrCancel);
    });
    venda->EtiquetasVolumes1->trigger();
    EXPECT_EQ(vistos, QStringList({"11 11 R1", "11|Lua ME|||||704",
                                   "11|Comércio de Cereais do Sul Limitada Pelo|||||"}));
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The shipped label layout draws each label's customer, document and
// volume number on the printer's page.
TEST_F(EtiquetasCargaTeste, LayoutInstaladoDesenhaAsEtiquetas) {
  const QString layout = pasta->Arquivo(QStringLiteral("ini/EtiCarPS.ini"));
  QFile::remove(layout);
  ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + QStringLiteral("/resources/ini/EtiCarPS.ini"), layout));
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("Etiquetas"));
  impressao.DefinirPadrao(QStringLiteral("Etiquetas"));
  NoFormulario([&](tRelEtiCar& f) {
    f.rgTip->SetItemIndex(tRelEtiCar::kVenda);
    Filtrar(f, "12", "12");
    f.BitBtn1->click();
    f.eNumVol->setText("2");
    f.eTra->setText("Expresso Sul");
    f.BitBtn2->click();
    gravadas.Limpar();
    dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    f.Button1->click();
    QStringList textos;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      for (const QStringList& pagina : t.paginas)
        for (const QString& objeto : pagina)
          if (objeto.startsWith(QLatin1String("texto "))) textos << objeto.section(u'"', 1, 1);
    for (const char* esperado : {"Lua ME", "Rua B, 20", "96020-000", "12", "001/002", "002/002", "Expresso Sul"})
      EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
  });
}

}  // namespace
