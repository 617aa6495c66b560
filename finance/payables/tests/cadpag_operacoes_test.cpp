// test-label: gui
// The register's operations through its menus, opened from the main menu:
// the reversal (the rental rescission refusal, the log only when it went
// through), the programmed debit through the accounts' lookup, the
// advance chosen in its panel, the due-day change without the instalment
// change log, loading a purchase through its dialog, the source purchase,
// and the receipt handed to the receipt form.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPicture>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "finance/payables/movleipedent.h"
#include "finance/receivables/movinsevefin.h"
#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbgrid.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/modulos_teste.h"

namespace {

namespace gravado {
// The receipt form: what it was handed when shown.
class tmovEmiRec : public TForm {
  Q_OBJECT
public:
  explicit tmovEmiRec(QWidget* dono = nullptr) : TForm(dono) {
    for (const char* nome : {"eNumRec", "eValOri", "eValDif", "eValPag", "eRef", "eDatVen", "eDatPag", "eCodCat", "eChe",
                             "eDia", "eMes", "eAno", "eDev", "eCgcDev", "eEmi", "eCgcEmi"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(nome);
    }
  }
  QString Campo(const char* nome) const { return findChild<QLineEdit*>(nome)->text(); }
};

// The purchase register: the order it was opened on.
class tcadPedEnt : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString AbrirNoCodigo MEMBER AbrirNoCodigo)
public:
  using TForm::TForm;
  QString AbrirNoCodigo;
};
}  // namespace gravado

class CadPagOperacoesTeste : public ContasPagarPeloMenu {
protected:
  void SetUp() override {
    ContasPagarPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    UsuarioComum({});
  }
  // The register on payable `conta`, instalment `parcela`, doing acao.
  // roteiro: the dialogs the work opens, in turn.
  void NoCadastro(int conta, long long parcela, std::function<void(TCadPag&)> acao, std::function<void()> roteiro = {}) {
    PeloMenu([=](TCadPag& c) {
      ASSERT_TRUE(c.Localizar(conta));
      ASSERT_TRUE(c.LocalizarParcela(parcela));
      acao(c);
    });
    if (roteiro) roteiro();
    Abrir();
  }
  static void Acionar(TCadPag& c, const char* item) {
    QAction* a = c.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
  int LogsEstorno() { return Contar("select count(*) from log where trim(ope) = 'Estornar' and trim(tipmov) = 'Pagar'"); }
};

TEST_F(CadPagOperacoesTeste, EstornoSoRegistraQuandoAconteceu) {
  Preparar("insert into cc (cod, cc, sal) values (4, 'Banco', 0);"
           "insert into lancc (cod, codcc, codtipcc, tem, vlr) values (50, 4, 2, 1, 100);"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 3, codlancc = 50 where cod = 201;"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 2 where cod = 202");
  NoCadastro(20, 201, [](TCadPag& c) { c.btEst->click(); }, [&] { dialogos.EsperarMensagem("O estorno irá alterar o saldo", 2); });
  EXPECT_EQ(LogsEstorno(), 0);
  EXPECT_EQ(Contar("select pag from parpag where cod = 201"), 1);
  NoCadastro(20, 202, [](TCadPag& c) { Acionar(c, "Estornar1"); });
  EXPECT_EQ(LogsEstorno(), 1);
  EXPECT_EQ(Contar("select pag from parpag where cod = 202"), 0);
}

TEST_F(CadPagOperacoesTeste, EstornoRecusadoPorDistrato) {
  ModulosTeste modulos;
  modulos->Imobiliaria = true;
  Preparar("insert into contrato (cod, coddis) values (9, 3);"
           "update pagar set tipcodmov = 102, codmov = 9 where cod = 20;"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 2 where cod = 201");
  NoCadastro(20, 201, [](TCadPag& c) { c.btEst->click(); }, [&] { dialogos.EsperarMensagem("Existe distrato para esta conta", 1); });
  EXPECT_EQ(Contar("select pag from parpag where cod = 201"), 1);
  EXPECT_EQ(LogsEstorno(), 0);
}

TEST_F(CadPagOperacoesTeste, EstornoSemDireito) {
  UsuarioComum({"CadPag.Est"});
  Preparar("update parpag set pag = 1, datpag = '2026-06-05', codforpag = 2 where cod = 201");
  NoCadastro(20, 201, [](TCadPag& c) { c.btEst->click(); }, [&] { dialogos.EsperarMensagem("Não pode estornar", 1); });
  EXPECT_EQ(Contar("select pag from parpag where cod = 201"), 1);
}

TEST_F(CadPagOperacoesTeste, DebitoProgramadoPelaBuscaDeContas) {
  Preparar("insert into cc (cod, cc) values (4, 'Banco')");
  QString pedido;
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({[&pedido](QWidget* w) {
                                                           pedido = w->objectName();
                                                           static_cast<QLineEdit*>(w)->setText("4");
                                                         },
                                                         {}});
  NoCadastro(20, 201, [](TCadPag& c) {
    Acionar(c, "ProgramarDebito1");
    EXPECT_EQ(c.tParPag->FieldByName("CodForPag")->AsInteger(), 3);
  });
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(pedido, "eCodCc");
  EXPECT_EQ(Texto("select codparpag || ':' || codcc from parpagcc"), "201:4");
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "ProgramarDebito1"); }, [&] {
    dialogos.EsperarMensagem("Parcela já esta programada", 1);   // asked before the lookup
  });
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "Desprogramar1"); });
  EXPECT_EQ(Contar("select count(*) from parpagcc"), 0);
}

TEST_F(CadPagOperacoesTeste, AdiantamentoEscolhidoNoPainel) {
  Preparar("insert into pagar (cod, codfor, datemi, codcat, tipcodmov) values (30, 1, '2026-05-01', 1, 0);"
           "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag) values "
           "(301, 30, 'AD', '2026-05-01', 500, 0, 1, '2026-05-01', 2);"
           "insert into saladipag (codparpag, sal) values (301, 40)");
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "AbatercomAdiantamento1"); }, [&] {
      dialogos.EsperarModal("fAdi", [](QWidget& w) {
      EXPECT_EQ(w.findChild<TDBGrid*>("gAdi") != nullptr, true);
      w.findChild<QPushButton*>("bConAdi")->click();
      return int(mrOk);
    });
  });
  EXPECT_EQ(Texto("select string_agg(trim(numpar) || ':' || vlrpag::numeric(14, 2) || ':' || pag, ' ' order by cod) "
                  "from parpag where codpag = 20"),
            "1a:40.00:2 2:50.00:0 1b:60.00:0");
  EXPECT_EQ(Contar("select count(*) from saladipag"), 0);
}

TEST_F(CadPagOperacoesTeste, DiaDeVencimentoSemLogDeAlteracao) {
  const int logs = Contar("select count(*) from log");
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "AlterarDiaVencimento1"); }, [&] { dialogos.EsperarValor("Novo Dia de Vcto:", 1, "15"); });
  EXPECT_EQ(Texto("select string_agg(to_char(datven, 'DD/MM/YYYY'), ' ' order by cod) from parpag where codpag = 20"),
            "15/07/2026 15/05/2026");
  EXPECT_EQ(Contar("select count(*) from log"), logs);
  NoCadastro(20, 202, [](TCadPag& c) { Acionar(c, "AlterarValor1"); }, [&] { dialogos.EsperarValor("Novo Valor:", 1, "80"); });
  EXPECT_EQ(Texto("select string_agg(vlrpag::numeric(14, 2)::text, ' ' order by cod) from parpag where codpag = 20"),
            "100.00 80.00");
  EXPECT_EQ(Texto("select val::numeric(14, 2)::text from movplaco where codmov = 20 and tipmov = 2"), "180.00");
}

TEST_F(CadPagOperacoesTeste, CarregarCompraPeloDialogo) {
  ModulosTeste modulos;
  modulos->Vendas = true;
  Preparar("insert into pedent (cod, codfor, numnot, numped, dat, codcat, valbru, valimp, valdesadi, valdes, bai) values "
           "(50, 2, '77', '', '2026-06-02', 1, 300, 0, 0, 0, 0), (51, 2, '78', '', '2026-06-02', 1, 10, 0, 0, 0, 1);"
           "insert into movplaco (codmov, tipmov, codplacon, val) values (50, 4, 2, 300)");
  int conta = 0;
  PeloMenu([&conta](TCadPag& c) {
    Acionar(c, "CarregarCompra1");
    conta = c.CodigoConta();
  });
  dialogos.EsperarModal("tMovLeiPedEnt", [](QWidget& w) {
    auto& d = dynamic_cast<tMovLeiPedEnt&>(w);
    QTest::keyClicks(d.ePed, "5");   // no order 5
    EXPECT_FALSE(d.bConfirmar->isEnabled());
    EXPECT_TRUE(d.eFor->text().isEmpty());
    QTest::keyClicks(d.ePed, "1");
    EXPECT_FALSE(d.bConfirmar->isEnabled());
    EXPECT_EQ(d.lAvi->text(), "Pedido já baixado");
    EXPECT_EQ(d.eFor->text(), "Gráfica");
    d.ePed->setText("50");
    EXPECT_TRUE(d.bConfirmar->isEnabled());
    EXPECT_TRUE(d.lAvi->text().isEmpty());
    EXPECT_EQ(d.eValBru->text(), "300,00");
    d.bConfirmar->click();
    return d.ModalResult();
  });
  Abrir();
  EXPECT_EQ(conta, Contar("select cod from pagar where tipcodmov = 1 and codmov = 50"));
  EXPECT_GT(conta, 100);
  EXPECT_EQ(Contar("select bai from pedent where cod = 50"), 1);
}

TEST_F(CadPagOperacoesTeste, CarregarCompraSoComVendas) {
  bool visivel = true;
  PeloMenu([&visivel](TCadPag& c) { visivel = c.CarregarCompra1->isVisible(); });
  Abrir();
  EXPECT_FALSE(visivel);
}

TEST_F(CadPagOperacoesTeste, CompraDeOrigemAbreOPedido) {
  bool visivel = true;
  PeloMenu([&visivel](TCadPag& c) { visivel = c.Compra1->isVisible(); });
  Abrir();
  EXPECT_FALSE(visivel);   // without the purchase register
  RegistrarFormulario<gravado::tcadPedEnt>(QStringLiteral("tcadPedEnt"));
  Preparar("insert into cadastro (mod, cad, des, valdef) values ('Compras', 'CadPedEnt', 'Compras', 1)");
  UsuarioComum({});
  Preparar("update pagar set tipcodmov = 1, codmov = 50 where cod = 20;"
           "insert into pagar (cod, codfor, datemi, codcat, tipcodmov, codmov) values (31, 1, '2026-05-01', 1, 102, 9);"
           "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) values (311, 31, '1', '2026-07-01', 5, 0, 0)");
  QString aberto;
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "Compra1"); }, [&] {
      dialogos.EsperarModal("tcadPedEnt", [&aberto](QWidget& w) {
      aberto = w.property("AbrirNoCodigo").toString();
      return int(mrCancel);
    });
  });
  EXPECT_EQ(aberto, "50");
  NoCadastro(31, 311, [](TCadPag& c) { Acionar(c, "Compra1"); }, [&] { dialogos.EsperarMensagem("Esta Conta não tem como origem uma compra", 1); });
}

TEST_F(CadPagOperacoesTeste, ReciboComOsDadosDaParcela) {
  RegistrarFormulario<gravado::tmovEmiRec>(QStringLiteral("tmovEmiRec"));
  Preparar("update forneced set cgc = '11.111.111/0001-11' where cod = 1;"
           "insert into cc (cod, cc) values (4, 'Banco');"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 1, vlrpag = 1234.5, vlrdif = 2 where cod = 201;"
           "insert into chemi (codcc, ch, datpre, vlr, con) values (4, '000777', '2026-06-20', 600, 0), "
           "(4, '000555', '2026-06-10', 636.5, 0);"
           "insert into chxpag (codparpag, codcc, ch) values (201, 4, '000777'), (201, 4, '000555')");
  QMap<QString, QString> visto;
  auto ver = [&visto](QWidget& w) {
    auto& r = static_cast<gravado::tmovEmiRec&>(w);
    for (const char* n : {"eNumRec", "eValOri", "eValDif", "eValPag", "eRef", "eChe", "eDia", "eMes", "eAno", "eEmi",
                          "eCgcEmi"})
      visto[n] = r.Campo(n);
    visto["vPagar"] = w.property("vPagar").toString();
    visto["vCodParRec"] = w.property("vCodParRec").toString();
    return int(mrCancel);
  };
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "ImprimirRecibo1"); }, [&] { dialogos.EsperarModal("tmovEmiRec", ver); });
  EXPECT_EQ(visto["eNumRec"], "20-1");
  EXPECT_EQ(visto["eValOri"], "1.234,50");
  EXPECT_EQ(visto["eValDif"], "2,00");
  EXPECT_EQ(visto["eValPag"], "1.236,50");
  EXPECT_EQ(visto["eRef"], "Pgto parcela 1");
  EXPECT_EQ(visto["eChe"], "");   // the cheques are not shown
  EXPECT_EQ(visto["eDia"] + "/" + visto["eMes"] + "/" + visto["eAno"], "05/06/2026");
  EXPECT_EQ(visto["eEmi"], "Papelaria");
  EXPECT_EQ(visto["eCgcEmi"], "11.111.111/0001-11");
  EXPECT_EQ(visto["vPagar"], "true");
  EXPECT_EQ(visto["vCodParRec"], "201");
  NoCadastro(20, 201, [](TCadPag& c) {
    c.cbExiChe->setChecked(true);
    Acionar(c, "ImprimirRecibo1");
  }, [&] {
      dialogos.EsperarModal("tmovEmiRec", ver);
  });
  EXPECT_EQ(visto["eChe"], "000555");   // the first by pre-date
}

// "Imprimir Recibo" on a rent paid to a property's owner (payable 20 of
// contract 9, paid with instalment 202 on the same day).  With the
// real-estate module the installation issues the receipt in the favoured's
// name, for this instalment alone, with the property in the reference; the
// installation without it gets the register's own receipt, the supplier
// as issuer.
TEST_F(CadPagOperacoesTeste, ReciboDoAluguelPeloModuloImobiliario) {
  RegistrarFormulario<gravado::tmovEmiRec>(QStringLiteral("tmovEmiRec"));
  Preparar("insert into loteamen (cod, lot) values (4, 'Jardim Sul');"
           "insert into banco (cod, ban) values (341, 'Banco Azul');"
           "insert into imovel (cod, dat, qua, codlot, fav, codban, agefav, ccfav) "
           "values (6, '12', 'B', 4, 'Maria Dona', 341, '0101', '5555-1');"
           "insert into contrato (cod, codimo, diabas, caltipalu) values (9, 6, 1, 0);"
           "update pagar set tipcodmov = 102, codmov = 9 where cod = 20;"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 2, vlrdif = 0 where cod in (201, 202)");
  QMap<QString, QString> visto;
  auto ver = [&visto](QWidget& w) {
    auto& r = static_cast<gravado::tmovEmiRec&>(w);
    for (const char* n : {"eValPag", "eRef", "eEmi", "eDev", "eCgcDev"}) visto[n] = r.Campo(n);
    for (const char* n : {"vReceber", "vBanFor", "vCcFor"}) visto[n] = w.property(n).toString();
    return int(mrCancel);
  };
  const struct {
    bool imobiliario;
    QMap<QString, QString> esperado;
  } casos[] = {
      {true,
       {{"eValPag", "100,00"},
        {"eRef", "Pgto parcela 1 Lote:12 Quadra:B Loteamento:Jardim Sul"},
        {"eEmi", "Imobiliária Centro"},
        {"eDev", "Maria Dona"},
        {"eCgcDev", ""},
        {"vReceber", "1"},
        {"vBanFor", "Banco Azul"},
        {"vCcFor", "Conta 5555-1"}}},
      {false, {{"eRef", "Pgto parcela 1"}, {"eEmi", "Papelaria"}, {"vReceber", "false"}, {"vBanFor", ""}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.imobiliario ? "imobiliário" : "sem o módulo");
    ModulosTeste modulos;
    modulos->Imobiliaria = caso.imobiliario;
    modulos->Razao = QStringLiteral("Imobiliária Centro");
    visto.clear();
    NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "ImprimirRecibo1"); }, [&] { dialogos.EsperarModal("tmovEmiRec", ver); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    for (auto e = caso.esperado.begin(); e != caso.esperado.end(); ++e) EXPECT_EQ(visto[e.key()], e.value()) << e.key().toStdString();
  }
}

// Events of a rental payable (movement 9 of supplier 1): one inserted
// through the dialog adds to the open instalment, its deletion restores it
// exactly, and a paid instalment keeps its events and its value.
TEST_F(CadPagOperacoesTeste, EventosSomamEVoltamSoEmParcelaAberta) {
  ModulosTeste modulos;
  modulos->Imobiliaria = true;
  Preparar("insert into evefin (cod, eve) values (3, 'Condomínio');"
           "update pagar set tipcodmov = 102, codmov = 9 where cod = 20");
  NoCadastro(20, 201, [](TCadPag& c) {
    EXPECT_TRUE(c.pcPar->isTabVisible(c.pcPar->indexOf(c.tsEve)));
    c.spInsEve->click();
    EXPECT_EQ(c.tMovEveFin->RecordCount(), 1);
  }, [&] {
      dialogos.EsperarModal("TmovInsEveFin", [](QWidget& w) {
      auto& d = dynamic_cast<TmovInsEveFin&>(w);
      d.eCodEve->setText("3");
      d.eValFor->setText("25,40");
      d.eValCli->setText("0");
      d.eRep->setText("1");
      d.eDatLanEve->setText("10/06/2026");
      return int(mrOk);
    });
  });
  EXPECT_EQ(Texto("select vlrpag::numeric(14, 2)::text from parpag where cod = 201"), "125.40");
  NoCadastro(20, 201, [](TCadPag& c) { c.spExcEve->click(); });
  EXPECT_EQ(Texto("select vlrpag::numeric(14, 2)::text from parpag where cod = 201"), "100.00");
  EXPECT_EQ(Contar("select count(*) from movevefin"), 0);
  Preparar("insert into movevefin (codmov, codevefin, tipmov, valeve) values (202, 3, 6, 5);"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 2 where cod = 202");
  NoCadastro(20, 202, [](TCadPag& c) {
    c.spExcEve->click();
    c.spInsEve->click();
  }, [&] {
      dialogos.EsperarMensagem("Parcela já Baixada", 1);
    dialogos.EsperarMensagem("Parcela já Baixada", 1);
  });
  EXPECT_EQ(Texto("select vlrpag::numeric(14, 2)::text from parpag where cod = 202"), "50.00");
  EXPECT_EQ(Contar("select count(*) from movevefin"), 1);
}

TEST_F(CadPagOperacoesTeste, ChequesDeClientesRepassados) {
  const QString razao = RegCli.Cadastro[EmpresaAtual].Razao, filial = NomeFilial;
  RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Teste Ltda");
  NomeFilial = QStringLiteral("Matriz");
  QDir(pasta->Caminho()).mkpath("ini");
  QFile layout(pasta->Arquivo("ini/CadPag.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=cheques.txt\r\n");
  layout.close();
  Preparar("insert into banco (cod, ban) values (341, 'Banco Itaú Unibanco S.A.');"
           "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre) values "
           "(1, 341, '0123', '45678-9', '77', 1234.5, '2026-06-20'), (2, 341, '0123', '45678-9', '123456', 65.5, '2026-06-12');"
           "insert into chreppag (codchrec, codparpag) values (1, 201), (2, 201);"
           "update parpag set pag = 1, datpag = '2026-06-05', codforpag = 4 where cod = 201");
  SaidasGravadas gravadas;
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "ChequesdeClientes1"); }, [&] {
    EsperarRelatorioEmArquivo(dialogos);
  });
  RegCli.Cadastro[EmpresaAtual].Razao = razao;
  NomeFilial = filial;
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "finance/payables/tests/dados/cadpag_cheques_clientes.txt");
  EXPECT_TRUE(texto.contains("Total Geral:"));
  EXPECT_TRUE(texto.contains("Quantidade:"));
}

// The consultation's choice outside the most recent payables: the register
// reads them all (the filter line dropped) and finds it; without
// CadPag.ConConPag the consultation is refused.
TEST_F(CadPagOperacoesTeste, ConsultaForaDasRecentesLeTodas) {
  UsuarioComum({"CadPag.NaoExiConAbr"});
  Preparar("insert into pagar (cod, codfor, doc, datemi, datlan, codcat, tipcodmov) values "
           "(200, 2, 'NOVA', '2026-06-02', '2026-06-02', 1, 0)");
  int conta = 0;
  bool semFiltro = false;
  Lista([](TRelPagar& l) {
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == "201") l.sDblClick(i);
    return l.ModalResult();
  });
  PeloMenu([&](TCadPag& c) {
    conta = c.CodigoConta();
    semFiltro = !c.p->SQL.join(u' ').contains("/*filtro*/");
    EXPECT_EQ(c.CodigoParcela(), 201);
  });
  Abrir();
  EXPECT_EQ(conta, 20);
  EXPECT_TRUE(semFiltro);
  UsuarioComum({"CadPag.NaoExiConAbr", "CadPag.ConConPag"});
  dialogos.EsperarMensagem("Você não tem permissão para consultar", 1);   // as the register shows
  PeloMenu([](TCadPag&) {});
  Abrir();
}

// "Configurar" prints every instalment in the preview through the older
// layout file, which takes the current name: per instalment its number out
// of three and the gross total, then one band per allocation row.
TEST_F(CadPagOperacoesTeste, ParcelasPelasFaixasDoLayout) {
  QDir(pasta->Caminho()).mkpath("ini");
  QFile layout(pasta->Arquivo("ini/cadpagar_.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[pNiv1]\r\nHeight=20\r\n[pNiv2]\r\nHeight=20\r\n"
               "[Label_001]\r\nCaption=<<NumPar_TotPar>>\r\nParent=pNiv1\r\nTop=2\r\nLeft=10\r\n"
               "[Label_002]\r\nCaption=<<SomTot>>\r\nParent=pNiv1\r\nTop=2\r\nLeft=200\r\n"
               "[Label_003]\r\nCaption=<<@codseq>>\r\nParent=pNiv2\r\nTop=2\r\nLeft=50\r\n");
  layout.close();
  Preparar("insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag) values (203, 20, '3', '2026-08-01', 25, 0, 0);"
           "update movplaco set val = 100 where codmov = 20 and tipmov = 2;"
           "insert into movplaco (codmov, tipmov, codplacon, val) values (20, 2, 3, 75)");
  QStringList previa;
  NoCadastro(20, 201, [](TCadPag& c) { Acionar(c, "Configurar1"); }, [&] {
    dialogos.EsperarModal("tRelSof1", [&previa](QWidget& w) {
      for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) previa += SaidasGravadas::Ler(p);
      return int(mrCancel);
    });
  });
  const QString texto = previa.join(u'\n');
  for (const char* numero : {"\"1/3\"", "\"2/3\"", "\"3/3\""}) EXPECT_TRUE(texto.contains(numero)) << numero;
  EXPECT_EQ(texto.count("175,00\""), 3) << texto.toStdString();   // "Bruto:" as shown, on every instalment
  EXPECT_EQ(texto.count("\"3.1\""), 3);
  EXPECT_EQ(texto.count("\"3.1.2\""), 3);
  EXPECT_TRUE(QFile::exists(pasta->Arquivo("ini/ImpParPag.ini")));
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("ini/cadpagar_.ini")));
}

}  // namespace

#include "cadpag_operacoes_test.moc"
