// test-label: gui
// "Cadastro de Vendas" (the newer sales order form) receiving and reversing
// a sale as a person does: opened from the main menu with NfeNew "1", the
// sale searched by its code, the commands run from its menu and toolbar,
// offscreen on a real database.  The receivables register is a small form of
// the test's own, registered under its name.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/order/acerto_consignado.h"
#include "sales/order/cadpedsainew.h"
#include "business/registro_receber.h"
#include "sales/order/tests/form_venda_teste.h"

namespace {
namespace falso {
// The receivables register: stands on a receivable, lists its instalments
// and deletes it (its sale loses ConRec, as the real one does).
class TcadRec : public TForm, public RegistroReceber {
public:
  explicit TcadRec(QWidget* dono) : TForm(dono) {}
  void DefinirPedido(bool) override {}
  void Posicionar(int cod) override {
    atual = ExecutarMeu(QStringLiteral("select 1 from receber where cod = $1"), {cod}).Linhas() > 0 ? cod : 0;
  }
  int ReceberAtual() const override { return atual; }
  std::vector<long long> Parcelas() override {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from parrec where codrec = $1 order by cod"), {atual});
    std::vector<long long> v;
    for (int i = 0; i < r.Linhas(); ++i) v.push_back(InteiroEm(r, i, 0));
    return v;
  }
  void Excluir() override {
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select coalesce(codped, 0) from receber where cod = $1"), {atual});
    TransacaoProcedimento t;
    ExecutarMeu(QStringLiteral("delete from parrec where codrec = $1"), {atual});
    ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {atual});
    ExecutarMeu(QStringLiteral("update pedsai set conrec = 0 where cod = $1"), {InteiroEm(r, 0, 0)});
    t.Confirmar();
    atual = 0;
  }
  void MostrarModal(int cod) override { mostrados.push_back(cod); }
  int atual = 0;
  static inline std::vector<int> mostrados;
};

// The consignment register: finds the settlement of a sale and reverses it.
class tcadVenCon : public TForm, public AcertoConsignado {
public:
  explicit tcadVenCon(QWidget* dono) : TForm(dono) {}
  bool LocalizarVenda(int codPedSai) override {
    chamadas << QString("Localizar %1").arg(codPedSai);
    return true;
  }
  void EstornarAcerto() override { chamadas << "Estornar"; }
  static inline QStringList chamadas;
};
}  // namespace falso

class VendaNovaRecebimento : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TcadRec>("TcadRec");
    falso::TcadRec::mostrados.clear();
    (*modulos)->Financeiro = true;
    UsaCreditoCliente = false;
    EsquecerVendasExportadasLiberadas();
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven) values (7, '200', 'Meia', 'UN', 10)");
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* d : {"CadPedSai", "CadPedSai.VisTotPed", "CadPedSai.VisVenOutVen", "CadPedSai.EstVen",
                          "CadPedSai.AltVenExp", "cadrec", "cadrec.pag", "CadRec.Est"})
      MudarDireito(d, 1);
    ControlarAcesso = true;
  }
  void TearDown() override {
    EsquecerVendasExportadasLiberadas();
    UsaCreditoCliente = false;
    FormVendaTeste::TearDown();
  }
  // Sales of customer 1 (bai, conrec, codpedsairec), each with one item of
  // 10 x 10 unless told otherwise.
  void Venda(int cod, int bai, int conrec, int grupo = 0, bool item = true) {
    if (item)
      conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, porcom) values ($1, 7, 10, 10, 0)", {cod});
    conexao->ExecSQL("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, "
                     "codcom, conrec, codtrodev, valdestro, notfisimp, codpedsairec, vencon, valdesadi) values "
                     "($1, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, $2, 0, $3, 0, 0, 0, $4, 1, 0)",
                     {cod, bai, conrec, grupo});
  }
  // "Comercial > Vendas", the sale typed into "Localizar:", then acao.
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
  // "bai/conrec/codpedsairec" of the sale.
  QString Situacao(int cod) {
    return Texto("select bai || '/' || conrec || '/' || codpedsairec from pedsai where cod = " + QString::number(cod));
  }
  void Opcao(const char* chave, const char* valor) {
    TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), chave, valor);
  }
};

// A sale of 250 items (far above the 200 grid rows that once skipped the
// transaction): a failed posting keeps the sale as it was and makes no
// receivable; a good one posts and receives.
TEST_F(VendaNovaRecebimento, ReceberVendaGrandeSempreNumaTransacao) {
  Exec("insert into mercador (cod, codbar, mer, uni, valven) select g, 'M' || g, 'Produto ' || g, 'UN', 1 "
       "from generate_series(1000, 1249) g");
  for (int cod : {20, 21}) {
    Venda(cod, 0, 0, 0, false);
    conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven, porcom) select $1, g, 1, 0.4, 0 "
                     "from generate_series(1000, 1249) g",
                     {cod});
    conexao->ExecSQL("insert into parped (codped, tip, dat, val) values ($1, 'V', '2026-07-10', 100)", {cod});
  }
  // The stock posting of sale 21 fails inside the server.
  Exec("create function travar_baixa() returns trigger language plpgsql as $$ begin "
       "raise exception 'estoque travado'; end $$");
  Exec("create trigger baixa_travada before update of bai on pedsai for each row "
       "when (new.cod = 21 and new.bai = 1) execute function travar_baixa()");
  struct Caso {
    int venda;
    const char* mensagem;   // "" none
    const char* situacao;
    int receberes;
  };
  for (const Caso& c : {Caso{20, "", "1/1", 1}, Caso{21, "Erro ao baixar estoque", "0/0", 0}}) {
    SCOPED_TRACE(c.venda);
    if (*c.mensagem) dialogos.EsperarMensagem("estoque travado", 1);
    NaVenda(c.venda, [](tcadPedSaiNew& f) {
      EXPECT_GE(f.sgIte->rowCount(), 200);
      ASSERT_EQ(f.Receber1->shortcut(), QKeySequence("Ctrl+R"));
      f.Receber1->trigger();
    });
    EXPECT_EQ(Texto("select bai || '/' || conrec from pedsai where cod = " + QString::number(c.venda)), c.situacao);
    EXPECT_EQ(Contar("select count(*) from receber where codped = " + QString::number(c.venda)), c.receberes);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    if (*c.mensagem) EXPECT_EQ(dialogos.Pedidos().back().titulo, c.mensagem);
  }
  // Only one message for the failure: nothing "goes on anyway".
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(falso::TcadRec::mostrados.size(), 1u);
  EXPECT_FALSE(conexao->InTransaction());
}

// Refusals of "Estornar a Venda" leave the sale and its receivable alone.
TEST_F(VendaNovaRecebimento, EstornoRecusadoNaoMudaNada) {
  Venda(30, 0, 0);
  Venda(31, 1, 1);
  Exec("insert into receber (cod, codped, codcli, codpedsairec) values (80, 31, 1, 0)");
  Exec("insert into parrec (codrec, datven, pag, vlrpag, numpar) values (80, '2026-06-01', 0, 100, '1')");
  Venda(32, 1, 0);
  Exec("update pedsai set exportou = 1 where cod = 32");
  MudarDireito("CadRec.Est", 0);
  // The older form's key does not release exported sales in this form.
  Opcao("AlterarVendaExportada", "1");
  struct Caso {
    int venda;
    const char* titulo;
    const char* texto;
    const char* situacao;
  };
  const Caso casos[] = {
      {30, "Erro ao Estornar Venda", "A venda ainda não foi baixada.", "0/0/0"},
      {31, "Erro ao Estornar Venda", "Conta a Receber já Existe.|Estorne a Conta", "1/1/0"},
      {32, "Não pode Alterar", "Venda já exportada", "1/0/0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.venda);
    dialogos.EsperarMensagem(c.texto, 1);
    NaVenda(c.venda, [](tcadPedSaiNew& f) { f.EstornaraVenda1->trigger(); });
    EXPECT_EQ(dialogos.Pedidos().back().titulo, c.titulo);
    EXPECT_EQ(Situacao(c.venda), c.situacao);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_EQ(Contar("select count(*) from receber"), 1);
  EXPECT_EQ(Contar("select count(*) from parrec"), 1);
  EXPECT_FALSE(VendaExportadaLiberada(32));
}

// EstornarVendaExportada lets a user with AltVenExp reverse an exported
// sale, told and logged; only that sale is released.
TEST_F(VendaNovaRecebimento, EstornoDeExportadaPelaOpcaoDaVendaNova) {
  Venda(32, 1, 0);
  Venda(33, 1, 0);
  Exec("update pedsai set exportou = 1");
  Opcao("EstornarVendaExportada", "1");
  dialogos.EsperarMensagem("Essa estorno fará com que as informações da Fábrica fiquem diferentes", 1);
  NaVenda(32, [](tcadPedSaiNew& f) { f.bEstVen->click(); });
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Estornando venda exportada");
  EXPECT_EQ(Situacao(32), "0/0/0");
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estorno' and obs like 'Venda já exportada%'"), 1);
  EXPECT_TRUE(VendaExportadaLiberada(32));
  EXPECT_FALSE(VendaExportadaLiberada(33));
  // Without the right the option alone does not do.
  MudarDireito("CadPedSai.AltVenExp", 0);
  dialogos.EsperarMensagem("Alterar venda exportada", 1);
  NaVenda(33, [](tcadPedSaiNew& f) { f.bEstVen->click(); });
  EXPECT_EQ(Situacao(33), "1/0/0");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Sales 40, 41 and 42 received together (group 7, receivable 90).
class VendaNovaEstornoAgrupado : public VendaNovaRecebimento {
protected:
  void SetUp() override {
    VendaNovaRecebimento::SetUp();
    if (HasFatalFailure()) return;
    for (int cod : {40, 41, 42}) Venda(cod, 1, 1, 7);
    Exec("insert into des (cod, des) values (3, 'CREDITO DE CLIENTE')");
    Exec("insert into salcrecli (cod, codcli, sal) values (1, 1, 30)");
    Exec("insert into receber (cod, codped, codcli, codpedsairec) values (90, 40, 1, 7)");
    Exec("insert into parrec (codrec, datven, pag, vlrpag, numpar) values (90, '2026-06-01', 0, 300, '1')");
  }
};

TEST_F(VendaNovaEstornoAgrupado, UmaVendaDoGrupoEstornaAsTres) {
  NaVenda(41, [](tcadPedSaiNew& f) { f.EstornaraVenda1->trigger(); });
  for (int cod : {40, 41, 42}) EXPECT_EQ(Situacao(cod), "0/0/0") << cod;
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  EXPECT_EQ(Contar("select count(*) from parrec"), 0);
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estorno'"), 1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(VendaNovaEstornoAgrupado, NaoEstornarOCreditoDeixaTudo) {
  UsaCreditoCliente = true;
  Exec("insert into desrec (codmov, tipmov, codmer, val) values (41, 2, 3, 15)");
  Exec("insert into movcrecli (tipmov, codmov, codcli, dat, valcre, codsalcrecli) values "
       "(1, 41, 1, '2026-05-04', 15, 1)");
  dialogos.EsperarMensagem("Esta venda possui um lançamento de crédito para o cliente", 2);
  NaVenda(41, [](tcadPedSaiNew& f) { f.EstornaraVenda1->trigger(); });
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Atenção!");
  for (int cod : {40, 41, 42}) EXPECT_EQ(Situacao(cod), "1/1/7") << cod;
  EXPECT_EQ(Contar("select count(*) from receber"), 1);
  EXPECT_EQ(Contar("select count(*) from movcrecli"), 1);
  EXPECT_EQ(Contar("select count(*) from desrec"), 1);
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli"), "30");
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estorno'"), 0);
}

// With the log asking a reason for the reversal, the credit question and
// then the reason come before the reversal's transaction; the log row keeps
// the reason.
TEST_F(VendaNovaEstornoAgrupado, EstornarOCreditoPedeOMotivoAntesDeGravar) {
  UsaCreditoCliente = true;
  Exec("insert into movcrecli (tipmov, codmov, codcli, dat, valcre, codsalcrecli) values "
       "(1, 41, 1, '2026-05-04', 15, 1)");
  Exec("insert into conlog values ('PedSai', 'Estorno')");
  dialogos.EsperarMensagem("Esta venda possui um lançamento de crédito para o cliente", 1)
      .EsperarValor("Digite o Motivo da Operação: Estorno.", 1, "cliente devolveu");
  NaVenda(41, [](tcadPedSaiNew& f) { f.EstornaraVenda1->trigger(); });
  for (int cod : {40, 41, 42}) EXPECT_EQ(Situacao(cod), "0/0/0") << cod;
  EXPECT_EQ(Contar("select count(*) from movcrecli"), 0);
  EXPECT_EQ(Texto("select mot from log where ope = 'Estorno'"), "cliente devolveu");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// "Venda em Consignação" (F4) shows only where \ini\config.ini [geral]
// Consignacao is "1", and then marks the sale "VC".
TEST_F(VendaNovaRecebimento, VendaEmConsignacaoPelaOpcaoDoConfig) {
  Venda(50, 0, 0);
  NaVenda(50, [](tcadPedSaiNew& f) {
    EXPECT_FALSE(f.VendaemConsignao1->isVisible());
    f.VendaemConsignao1->trigger();   // disabled: nothing happens
  });
  EXPECT_EQ(Contar("select vencon from pedsai where cod = 50"), 1);
  TIni("\\ini\\config.ini").WriteString("geral", "Consignacao", "1");
  NaVenda(50, [](tcadPedSaiNew& f) {
    ASSERT_TRUE(f.VendaemConsignao1->isVisible());
    EXPECT_EQ(f.VendaemConsignao1->shortcut(), QKeySequence(Qt::Key_F4));
    f.VendaemConsignao1->trigger();
    f.dspDataChange();
    EXPECT_FALSE(f.lVC->isHidden());
  });
  EXPECT_EQ(Contar("select vencon from pedsai where cod = 50"), 0);
}

// "Estornar Acerto Consignado" appears once the consignment register is
// registered and hands it the sale.
TEST_F(VendaNovaRecebimento, EstornarAcertoConsignadoAposORegistro) {
  Venda(60, 1, 0);
  MudarDireito("cadVenCon", 1);
  NaVenda(60, [](tcadPedSaiNew& f) { EXPECT_FALSE(f.EstornarAcertoConsignado1->isVisible()); });
  RegistrarFormulario<falso::tcadVenCon>("tcadVenCon");
  NaVenda(60, [](tcadPedSaiNew& f) {
    ASSERT_TRUE(f.EstornarAcertoConsignado1->isVisible());
    f.EstornarAcertoConsignado1->trigger();
  });
  EXPECT_EQ(falso::tcadVenCon::chamadas, QStringList({"Localizar 60", "Estornar"}));
}

// The quick receipt dialog: a customer panel the sale hides.
class RecebimentoRapidoFalso : public TForm {
public:
  explicit RecebimentoRapidoFalso(QWidget* dono) : TForm(dono) {
    setObjectName("movRecRap");
    auto* cliente = new QWidget(this);
    cliente->setObjectName("pCli");
  }
};

// "Receber Agrupado" needs cadrec.pag; it opens the quick receipt without
// its customer panel.
TEST_F(VendaNovaRecebimento, ReceberAgrupadoSemPainelDoCliente) {
  RegistrarFormulario<RecebimentoRapidoFalso>("TmovRecRap");
  Venda(70, 0, 0);
  MudarDireito("cadrec.pag", 0);
  dialogos.EsperarMensagem("Não pode receber", 1);
  NaVenda(70, [](tcadPedSaiNew& f) {
    ASSERT_TRUE(f.ReceberAgrupado1->isVisible());
    f.ReceberAgrupado1->trigger();
  });
  MudarDireito("cadrec.pag", 1);
  bool semCliente = false;
  dialogos.EsperarModal("movRecRap", [&semCliente](QWidget& w) {
    semCliente = w.findChild<QWidget*>("pCli")->isHidden();
    return int(mrOk);
  });
  NaVenda(70, [](tcadPedSaiNew& f) { f.ReceberAgrupado1->trigger(); });
  EXPECT_TRUE(semCliente);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
