// test-label: gui
// "Cadastro de Vendas" (the newer sales order form) invoicing a sale as a
// person does: opened from the main menu with NfeNew "1", the sale searched
// by its code, "Faturar" (F2) or "Emitir NFC-e" (F9) run from the menu,
// offscreen on a real database.  A fake monitor answers each request in the
// print folder of the test while the requester sleeps on the clock; the
// nota fiscal form is a small one of the test's own, registered under its
// name, that records what each of its instances was asked.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "business/quadro.h"
#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "sales/order/caixa_tef.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/nota_fiscal_venda.h"
#include "platform/impressora_fiscal.h"
#include "sales/order/tests/form_venda_teste.h"

namespace {
// Results of the buttons of "Existem itens para NFe e NFSe", in their order.
constexpr int GerarNFeENFSe = 1, SomenteNFe = 2;

namespace falso_faturamento {
// The newer nota fiscal form: each instance numbered in the order made; the
// import records the shared values the run set for it.
class tCadNotFisNew : public TForm, public NotaFiscalVenda {
public:
  explicit tCadNotFisNew(QWidget* dono) : TForm(dono), id(++criadas) {}
  void Anotar(const QString& c) { chamadas << QString::number(id) + " " + c; }
  void DefinirFaturamento(bool fatVen, const QString& modelo, const QString& serie) override {
    Anotar(QString("Faturamento %1 %2 %3").arg(fatVen).arg(modelo, serie));
  }
  int ImportarVendaTxt(const QString&, const QString& CodPed, const QString& CodCFO, const QString&, const QString&,
                       const QString&) override {
    Anotar("Importar " + CodPed + " " + CodCFO + " " + gModNotFis + "/" + gSerNotFis +
           (FaturamentoLocal ? " local" : ""));
    return importa;
  }
  void VerificarCFO() override { Anotar("VerificarCFO"); }
  void FormShow() override { Anotar("FormShow"); }
  QString CidUltimaNota() const override { return "Santos"; }
  void AlterarUltimaNota(const QString& cgc, const QString&, const QString&) override { Anotar("Cpf " + cgc); }
  void DefinirPerguntarImpressao(bool) override { Anotar("PerguntarImpressao"); }
  bool EnviarNota(bool) override {
    Anotar("Enviar");
    return envia;
  }
  void ExcluirUltimaNota() override { Anotar("Excluir"); }
  void MostrarUltimaNota() override { Anotar("Mostrar"); }
  const int id;
  static inline int criadas = 0, importa = 1;
  static inline bool envia = true;
  static inline QStringList chamadas;
};
}  // namespace falso_faturamento

class VendaNovaFaturamento : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso_faturamento::tCadNotFisNew>("tCadNotFisNew");
    falso_faturamento::tCadNotFisNew::criadas = 0;
    falso_faturamento::tCadNotFisNew::importa = 1;
    falso_faturamento::tCadNotFisNew::envia = true;
    falso_faturamento::tCadNotFisNew::chamadas.clear();
    pastaAnterior = PastaImpressao;
    PastaImpressao = impressao.path();
    secoesAnteriores = SecoesServico;
    modeloAnterior = gModNotFis, serieAnterior = gSerNotFis;
    (*modulos)->Financeiro = true;
    (*modulos)->NotaFiscal = true;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 30)); });
    // The monitor answers a request the first time the requester sleeps.
    Relogio::DefinirDormir([this](int) {
      ++sonos;
      QFile prn(PastaImpressao + "/Req.prn");
      if (!responde || !prn.open(QIODevice::ReadOnly)) return;
      requisicoes << prn.readAll();
      prn.close();
      prn.remove();
      QFile res(PastaImpressao + "/Req.res");
      ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    });
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into secmer (cod, secmer, tip) values (1, 'ROUPA', 0), (9, 'SERVICO', 9)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsecmer) values (1, 'C1', 'Camisa', 'UN', 10, 1), "
         "(2, 'S1', 'Conserto', 'UN', 10, 9)");
    Exec("insert into cfo (cfo) values ('5102')");
    // 12 goods, 13 a service, 14 both.
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "conrec, codtrodev, valdestro, notfisimp, codpedsairec, vencon) select g, '2026-06-01', 1, 1, 1, 10, 10, 0, "
         "0, 0, 0, 0, 0, 0, 0, 0, 1 from generate_series(12, 14) g");
    Exec("insert into itepedsa (codped, codmer, quaven, valven, porcom) values (12, 1, 1, 10, 0), (13, 2, 1, 10, 0), "
         "(14, 1, 1, 5, 0), (14, 2, 1, 5, 0)");
    Exec("insert into parped (codped, tip, dat, val) select g, 'V', '2026-07-01', 10 from generate_series(12, 14) g");
    CarregarTiposSecao();   // as at start-up: the service sections
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* d : {"CadPedSai", "CadPedSai.VisTotPed", "CadPedSai.VisVenOutVen", "CadNotFis",
                          "CadNotFis.GerRec", "cadrec"})
      MudarDireito(d, 1);
    MudarDireito("CadNotFis.SolModNotFis", 0);
    ControlarAcesso = true;
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    Relogio::DefinirAgora({});
    PastaImpressao = pastaAnterior;
    SecoesServico = secoesAnteriores;
    gModNotFis = modeloAnterior, gSerNotFis = serieAnterior;
    FaturamentoLocal = false;
    FormVendaTeste::TearDown();
  }
  void NaVenda(int cod, const std::function<void(tcadPedSaiNew&)>& acao) {
    AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
      f.eCodPedSai->setFocus();
      f.eCodPedSai->clear();
      QTest::keyClicks(f.eCodPedSai, QString::number(cod));
      QTest::keyClick(f.eCodPedSai, Qt::Key_Return);
      ASSERT_EQ(f.p->FieldByName("cod")->AsInteger(), cod);
      acao(f);
    });
  }
  static void Clicar(QWidget& janela, const QString& texto) {
    for (QPushButton* b : janela.findChildren<QPushButton*>())
      if (b->text() == texto) return b->click();
    ADD_FAILURE() << "sem o botão " << texto.toStdString();
  }
  // "Faturar Venda" confirmed with the CFOP, and the sales typed in
  // "Código:" when given.
  void ConfirmarPainel(tcadPedSaiNew& f, const QString& codigos = {}) {
    dialogos.EsperarModal("fFat", [&f, codigos](QWidget& w) {
      Digitar(f.eCodCfoFat, "5102");
      if (!codigos.isEmpty()) {
        f.eCodPedSai2->clear();
        Digitar(f.eCodPedSai2, codigos);
      }
      Clicar(w, "&Confirmar");
      return int(mrOk);
    });
  }
  // "notfisimp bai conrec" of every sale.
  QString Marcas() {
    return Texto("select string_agg(cod || ':' || notfisimp || bai || conrec, ' ' order by cod) from pedsai");
  }

  QTemporaryDir impressao;
  QString pastaAnterior, modeloAnterior, serieAnterior;
  ListaSecoes secoesAnteriores;
  QList<QByteArray> requisicoes;
  bool responde = true;
  int sonos = 0;
};

TEST_F(VendaNovaFaturamento, FaturarPeloMenuF2) {
  NaVenda(12, [](tcadPedSaiNew& f) {
    EXPECT_EQ(f.Faturar1->text(), "Faturar");
    EXPECT_EQ(f.Faturar1->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(f.EmitirNFCe1->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(f.bFat->text(), "NFe");
    // "Re-Imprimir Fatura" is a hidden entry.
    ASSERT_NE(f.ReImprimirFatura1, nullptr);
    EXPECT_FALSE(f.ReImprimirFatura1->isVisible());
  });
}

// The NF-e runs: each one from the panel, on fresh sales.
TEST_F(VendaNovaFaturamento, TabelaDeExecucoesDaNFe) {
  struct Caso {
    const char* nome;
    int venda;
    const char* codigos;   // typed in "Código:" ("" the sale's own)
    int divisao;           // answer to "Existem itens para NFe e NFSe" (0: not asked)
    bool responde;
    QList<QByteArray> requisicoes;
    const char* mensagem;  // "" none
    const char* marcas;
  };
  const Caso casos[] = {
      {"produtos", 12, "", 0, true, {"12"}, "", "12:111 13:000 14:000"},
      {"servicos", 13, "", 0, true, {"&13"}, "", "12:000 13:111 14:000"},
      {"ambos", 14, "", GerarNFeENFSe, true, {"14", "&14"}, "", "12:000 13:000 14:111"},
      {"duas vendas so NFe", 12, "12, 13", SomenteNFe, true, {"12,13"}, "", "12:111 13:111 14:000"},
      {"sem resposta", 14, "", GerarNFeENFSe, false, {}, "O servidor não retornou resposta", "12:000 13:000 14:000"},
      {"codigos errados", 12, "12;x", 0, true, {}, "Informe os códigos das vendas", "12:000 13:000 14:000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("update pedsai set notfisimp = 0, bai = 0, conrec = 0");
    Exec("delete from parrec");
    Exec("delete from receber");
    requisicoes.clear();
    responde = c.responde;
    sonos = 0;
    NaVenda(c.venda, [&](tcadPedSaiNew& f) {
      ConfirmarPainel(f, c.codigos);
      if (c.divisao) dialogos.EsperarMensagem("Existem itens para NFe e NFSe", c.divisao);
      if (*c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
      f.Faturar1->trigger();
    });
    EXPECT_EQ(requisicoes, c.requisicoes);
    EXPECT_EQ(Marcas(), c.marcas);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
    EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
    EXPECT_FALSE(FaturamentoLocal);
    if (!c.responde) EXPECT_EQ(sonos, 90);
  }
}

// The answer is imported on the hidden form with the run's model and
// series; the NF-e is shown by a visible form of its own; a service pass
// takes model 01 and series 004.
TEST_F(VendaNovaFaturamento, ImportaNaNotaOcultaEMostraNumaVisivel) {
  NaVenda(14, [this](tcadPedSaiNew& f) {
    ConfirmarPainel(f);
    dialogos.EsperarMensagem("Existem itens para NFe e NFSe", GerarNFeENFSe);
    f.Faturar1->trigger();
  });
  EXPECT_EQ(falso_faturamento::tCadNotFisNew::chamadas,
            QStringList({"1 Faturamento 1 55 001", "1 Importar 14 5102 55/001 local", "1 VerificarCFO", "2 Mostrar",
                         "1 Faturamento 1 01 004", "1 Importar 14 5102 01/004 local", "1 VerificarCFO",
                         "3 Mostrar"}));
  EXPECT_EQ(requisicoes, QList<QByteArray>({"14", "&14"}));
  EXPECT_FALSE(FaturamentoLocal);
}

// "Emitir NFC-e" (F9): the CPF asked, no panel and no question, CFOP 5102,
// the note sent from the hidden form; no stock or receivable.  A note that
// cannot be sent is deleted and the sale stays unmarked.
TEST_F(VendaNovaFaturamento, NfceEnviadaOuApagada) {
  struct Caso {
    bool envia;
    const char* marcas;
    QStringList fim;
  };
  const Caso casos[] = {{true, "12:100 13:000 14:000", {"1 Enviar"}},
                        {false, "12:000 13:000 14:000", {"1 Enviar", "1 Excluir"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.envia);
    Exec("update pedsai set notfisimp = 0");
    falso_faturamento::tCadNotFisNew::envia = c.envia;
    falso_faturamento::tCadNotFisNew::criadas = 0;
    falso_faturamento::tCadNotFisNew::chamadas.clear();
    requisicoes.clear();
    dialogos.EsperarValor("CPF", 1, "123.456.789-09");
    if (!c.envia) dialogos.EsperarMensagem("Não foi possível enviar a Nota Fiscal de Consumidor eletrônica.", 1);
    NaVenda(12, [](tcadPedSaiNew& f) { f.EmitirNFCe1->trigger(); });
    EXPECT_EQ(requisicoes, QList<QByteArray>({"12"}));
    EXPECT_EQ(falso_faturamento::tCadNotFisNew::chamadas,
              QStringList({"1 Faturamento 1 65 002", "1 Importar 12 5102 65/002 local", "1 FormShow",
                           "1 Cpf 123.456.789-09"}) +
                  c.fim);
    EXPECT_EQ(Marcas(), c.marcas);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// A request still in the print folder refuses the next one: nothing is
// written over it and nothing waits.
TEST_F(VendaNovaFaturamento, RequisicaoPendenteRecusa) {
  for (const char* arquivo : {"Req.prn", "Req.res"}) {
    SCOPED_TRACE(arquivo);
    QFile outra(PastaImpressao + "/" + arquivo);
    ASSERT_TRUE(outra.open(QIODevice::WriteOnly));
    outra.write("99");
    outra.close();
    responde = false;
    sonos = 0;
    NaVenda(12, [this](tcadPedSaiNew& f) {
      ConfirmarPainel(f);
      dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
      f.Faturar1->trigger();
    });
    EXPECT_EQ(sonos, 0);
    EXPECT_EQ(Marcas(), "12:000 13:000 14:000");
    QFile::remove(PastaImpressao + "/" + arquivo);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// With CadNotFis.SolModNotFis the model is asked: "Outro" without a
// number asks again; a typed model keeps the series it had.
TEST_F(VendaNovaFaturamento, ModeloPerguntadoEOutro) {
  MudarDireito("CadNotFis.SolModNotFis", 1);
  gSerNotFis = "009";
  NaVenda(12, [this](tcadPedSaiNew& f) {
    ConfirmarPainel(f);
    const auto escolher = [&f, this](int item, const QString& outro) {
      dialogos.EsperarModal("fModNotFis", [&f, item, outro](QWidget& w) {
        f.rgModNotFis->Botao(item)->click();
        f.eModOutNotFis->setText(outro);
        Clicar(w, "&OK");
        return int(mrOk);
      });
    };
    escolher(3, "");
    dialogos.EsperarMensagem("Você escolheu a opção 'Outros' mas não informou o modelo.", 1);
    escolher(3, "2");
    f.Faturar1->trigger();
  });
  EXPECT_TRUE(falso_faturamento::tCadNotFisNew::chamadas.contains("1 Importar 12 5102 2/009 local"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Doc. Fiscal já Impresso" makes "Faturar" refuse the sale; "Gerar Novo
// Documento Fiscal" drops the mark and the note's link, and "Faturar" runs.
TEST_F(VendaNovaFaturamento, MarcaDeDocumentoFiscalEFaturar) {
  MudarDireito("CadPedSai.GerNovDocFis", 1);
  Exec("insert into notfismov (codtipmov, codmov, cnotfis) values (2, 12, 5)");
  dialogos.EsperarMensagem("Agora a venda foi setada como documento fiscal gerado", 1)
      .EsperarMensagem("Venda já faturada", 1)
      .EsperarMensagem("Agora a venda foi liberada para gerar novo documento fiscal", 1);
  NaVenda(12, [this](tcadPedSaiNew& f) {
    f.DocFiscalJaImpresso1->trigger();
    f.Faturar1->trigger();
    f.GerarNovoDocumentoFiscal1->trigger();
    ConfirmarPainel(f);
    f.Faturar1->trigger();
  });
  EXPECT_EQ(dialogos.Pedidos().at(1).titulo, "Não pode Faturar");
  EXPECT_EQ(requisicoes, QList<QByteArray>({"12"}));
  EXPECT_EQ(Contar("select count(*) from notfismov"), 0);
  EXPECT_EQ(Marcas(), "12:111 13:000 14:000");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The invoice print form: the invoices it was asked to print, and its answer.
class ImpressaoFaturaFalsa : public TForm {
  Q_OBJECT
public:
  explicit ImpressaoFaturaFalsa(QWidget* dono = nullptr) : TForm(dono) {}
  Q_INVOKABLE bool ImprimirNotaFiscal(int c, int funcao) {
    impressas << QString("%1/%2").arg(c).arg(funcao);
    return imprime;
  }
  static inline QStringList impressas;
  static inline bool imprime = true;
};

// "Re-Imprimir Fatura" prints the sale's invoice; without one only the
// reason is kept; a refused print is told.
TEST_F(VendaNovaFaturamento, ReimprimirFaturaDaVenda) {
  RegistrarFormulario<ImpressaoFaturaFalsa>("Trel_nota");
  ImpressaoFaturaFalsa::impressas.clear();
  NaVenda(12, [](tcadPedSaiNew& f) { f.ReImprimirFatura1->trigger(); });
  EXPECT_TRUE(ImpressaoFaturaFalsa::impressas.isEmpty());
  EXPECT_EQ(UltimaMensagemErro, "Não pode imprimir, Nota Fiscal não encontrada");
  Exec("insert into notfis (c, codpedsai) values (5, 12)");
  NaVenda(12, [](tcadPedSaiNew& f) { f.ReImprimirFatura1->trigger(); });
  EXPECT_EQ(ImpressaoFaturaFalsa::impressas, QStringList({"5/0"}));
  ImpressaoFaturaFalsa::imprime = false;
  UltimaMensagemErro = "Impressora desligada";
  dialogos.EsperarMensagem("Impressora desligada", 1);
  NaVenda(12, [](tcadPedSaiNew& f) { f.ReImprimirFatura1->trigger(); });
  ImpressaoFaturaFalsa::imprime = true;
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Erro");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The cash register with TEF: the printer's state it answers and the sales
// it was asked to pay.
class CaixaTefFalso : public TForm, public CaixaTef {
public:
  explicit CaixaTefFalso(QWidget* dono) : TForm(dono) {}
  int EstadoImpressora() override { return estado; }
  void EfetuarVenda(int codPedSai) override { vendas << codPedSai; }
  static inline int estado = 1;
  static inline QList<int> vendas;
};

// "Gerar TEF" (F8) refuses a sale with a fiscal document or with its stock
// posted, stops silently when the printer cannot be used, and otherwise
// hands the sale to the cash register.
TEST_F(VendaNovaFaturamento, GerarTefPelaVendaNova) {
  RegistrarFormulario<CaixaTefFalso>("tMovCaiTef");
  struct Caso {
    const char* nome;
    const char* mudanca;   // on sale 12
    int estado;
    const char* mensagem;  // "" none
    QList<int> vendas;
  };
  const Caso casos[] = {
      {"com documento fiscal", "notfisimp = 1", 1, "A venda já possui documento fiscal.", {}},
      {"baixada", "bai = 1", 1, "Venda já possui financeiro.", {}},
      {"impressora parada", "bai = 0", 0, "", {}},
      {"paga", "bai = 0", 1, "", {12}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(QString("update pedsai set notfisimp = 0, bai = 0 where cod = 12"));
    Exec(QString("update pedsai set ") + c.mudanca + " where cod = 12");
    CaixaTefFalso::estado = c.estado;
    CaixaTefFalso::vendas.clear();
    if (*c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
    NaVenda(12, [](tcadPedSaiNew& f) {
      ASSERT_TRUE(f.GerarTEF1->isVisible());
      EXPECT_EQ(f.GerarTEF1->shortcut(), QKeySequence(Qt::Key_F8));
      f.GerarTEF1->trigger();
    });
    if (*c.mensagem) EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao gerar TEF.");
    EXPECT_EQ(CaixaTefFalso::vendas, c.vendas);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
}

// "Emitir Cupom Fiscal" (F9 where the installation prints coupons) pays the
// coupon with the sale's exact amounts: instalments due by today in cash,
// the rest on credit, to the cent even where a single-precision step would
// move them (1,000,000.01 and 234,567.88).
TEST_F(VendaNovaFaturamento, CupomFiscalComValoresExatos) {
  GravarValorIni("\\ini\\config.ini", QString("Instalacao.%1").arg(EmpresaAtual), "EmitirCupomEmVezDeNFCe", "1");
  MudarDireito("CadPedSai.EmiCupFis", 1);
  const QString portaAnterior = PortaImpressoraFiscal;
  PortaImpressoraFiscal = "COM1";
  Exec("update mercador set valven = 1234567.89 where cod = 1");
  Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 5, 5)");
  Exec("update itepedsa set valven = 1234567.89 where codped = 12");
  Exec("update pedsai set valbru = 1234567.89, valliq = 1234567.89 where cod = 12");
  Exec("delete from parped where codped = 12");
  Exec("insert into parped (codped, tip, dat, val) values (12, 'V', '2026-06-10', 1000000.01), "
       "(12, 'V', '2026-07-10', 234567.88)");
  dialogos.EsperarValor("CPF", 1, "");
  NaVenda(12, [](tcadPedSaiNew& f) {
    ASSERT_TRUE(f.EmitirCupomFiscal1->isVisible());
    EXPECT_EQ(f.EmitirCupomFiscal1->shortcut(), QKeySequence(Qt::Key_F9));
    f.EmitirCupomFiscal1->trigger();
  });
  PortaImpressoraFiscal = portaAnterior;
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  QFile diario(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM1")));
  ASSERT_TRUE(diario.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(diario.readAll());
  EXPECT_TRUE(texto.contains(QRegularExpression("Dinheiro +1[.]?000[.]?000,01\\n"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression(" 234[.]?567,88\\n"))) << texto.toStdString();
  EXPECT_EQ(Contar("select count(*) from cupom where codpedsai = 12"), 1);
}

}  // namespace

#include "cadpedsainew_faturamento_test.moc"
