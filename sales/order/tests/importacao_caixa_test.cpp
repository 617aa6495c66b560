// test-label: gui
// The cash registers' import of a sale through the document reading
// dialog, offscreen on a real database: the code typed and Enter pressed as
// at the cash register, the central workstation a fake that answers while
// the dialog sleeps on the clock, the receivables register a fake that
// deletes a receivable as the real one does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <vector>

#include "business/registro_receber.h"
#include "business/sql_meu.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/documents/movleipedsai.h"
#include "sales/documents/registro.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/tests/servidor_caixa_falso.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"

namespace {
namespace falso_caixa {
// The receivables register: its delete takes the instalments and the
// receivable and gives the sale back, in the caller's transaction.
class TcadRec : public TForm, public RegistroReceber {
public:
  explicit TcadRec(QWidget* dono) : TForm(dono) {}
  void DefinirPedido(bool) override {}
  void Posicionar(int cod) override {
    atual = ExecutarMeu(QStringLiteral("select 1 from receber where cod = $1"), {cod}).Linhas() > 0 ? cod : 0;
  }
  int ReceberAtual() const override { return atual; }
  std::vector<long long> Parcelas() override { return {}; }
  void Excluir() override {
    TransacaoProcedimento t;
    const int venda = InteiroEm(ExecutarMeu(QStringLiteral("select codped from receber where cod = $1"), {atual}), 0, 0);
    ExecutarMeu(QStringLiteral("delete from parrec where codrec = $1"), {atual});
    ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {atual});
    ExecutarMeu(QStringLiteral("update pedsai set conrec = 0, bai = 0 where cod = $1"), {venda});
    t.Confirmar();
    atual = 0;
  }
  void MostrarModal(int) override {}
  int atual = 0;
};
}  // namespace falso_caixa

// What the dialog showed once the import ended.
struct LeituraCaixa {
  QString fan, aviso;
  bool confirmar = false;
};

class ImportacaoCaixa : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosDocumentosVenda();
    RegistrarFormulario<falso_caixa::TcadRec>("TcadRec");
    pastaAnterior = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    for (const char* t : {"cliente", "mercador", "cidade"})
      Exec(QStringLiteral("alter table %1 alter column cod drop default").arg(QLatin1String(t)));
    Exec("insert into cidade (cod, cid, uf) values (9, 'Lages', 'SC')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo, codcid) values (1, 'Ana Ltda', 'Ana', 1, 0, 9), "
         "(2, 'Beto', 'Beto', 1, 0, 9)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus) values (7, '200', 'Meia', 'UN', 10, 4)");
    Relogio::DefinirDormir([this](int) { ServidorResponde(); });
  }
  // The central workstation answers at the third second.
  void ServidorResponde() {
    if (++sonos != 3 || resposta.empty()) return;
    ResponderComoServidorCaixa(PastaImpressao, resposta, requisicao);
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior;
    FormVendaTeste::TearDown();
  }
  // The server's answer for sale 31: customer 500 of city 70, product 8.
  void Responder(const char* linhaVenda = "PEDSAI=ValBru=20\tValLiq=18\tCodVen=1\t") {
    resposta = {"cidade=Cod=70\tCid=Lages\tUf=SC\t",
                "pais=Cod=1058\tPai=Brasil\t",
                "CLIENTE=Cod=500\tRaz=Loja Serrana\tFan=Serrana\t",
                linhaVenda,
                "MERCADOR=cod=8\tcodbar=300\tmer=Bota\tuni=PR\t",
                "ITEPEDSA=codmer=8\tQuaVen=2\tValVen=10\t"};
  }
  // Sale 31 of customer 1 at this workstation, posted, with its receivable.
  void VendaLocalRecebida() {
    Exec("insert into pedsai (cod, dat, codcli, codven, valbru, valliq, bai, conrec, vencon, notfisimp) "
         "values (31, '2026-05-04', 1, 1, 10, 10, 1, 1, 1, 0)");
    Exec("insert into itepedsa (codped, codmer, quaven, valven) values (31, 7, 1, 10)");
    Exec("insert into receber (cod, codped, codcli) values (900, 31, 1)");
  }
  // The code typed at the cash register and Enter; the messages it shows
  // answered in order.
  LeituraCaixa Importar(const QString& codigo, const std::vector<const char*>& mensagens = {}) {
    QPointer<tMovLeiPedSai> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    LeituraCaixa lido;
    if (!f) return lido;
    f->Cai = true;
    f->BloDocFis = true;
    dialogos.EsperarModal("MovLeiPedSai", [&](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      d.eCodPed->setFocus();
      QTest::keyClicks(d.eCodPed, codigo);
      QTest::keyClick(d.eCodPed, Qt::Key_Return);
      lido = {d.lFan->text(), d.lAvi->text(), d.bCon->isEnabled()};
      EXPECT_TRUE(d.bCan->isEnabled());
      return int(mrCancel);
    });
    for (const char* m : mensagens) dialogos.EsperarMensagem(QString::fromUtf8(m), 1);
    f->ShowModal();
    delete f;
    return lido;
  }
  QString VendaLocal() {
    return Texto("select coalesce(string_agg(p.codcli || ':' || coalesce(p.conrec, 0) || ':' || i.codmer, ' '), '') "
                 "from pedsai p join itepedsa i on i.codped = p.cod where p.cod = 31");
  }

  QString pastaAnterior;
  QStringList resposta;
  QByteArray requisicao;
  int sonos = 0;
};

TEST_F(ImportacaoCaixa, VendaDoServidorFicaNoCodigoDigitado) {
  Responder();
  Pg.gCodUsuario = "1";
  const LeituraCaixa lido = Importar("31");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  CompararComDourado(requisicao, "sales/order/tests/dados/requisicao_caixa.prn");
  EXPECT_EQ(Texto("select codcli || ':' || valbru::float8 || ':' || valliq::float8 || ':' || valdes::float8 || ':' || "
                  "vencon || ':' || codven from pedsai where cod = 31"),
            "500:20:18:2:1:1");
  EXPECT_EQ(Texto("select string_agg(i.codmer || '=' || i.quaven::float8 || 'x' || i.valven::float8 || ' ' || m.mer, ',') "
                  "from itepedsa i join mercador m on m.cod = i.codmer where i.codped = 31"),
            "8=2x10 Bota");
  EXPECT_EQ(lido.fan, "Serrana");
  EXPECT_TRUE(lido.aviso.isEmpty());
  EXPECT_TRUE(lido.confirmar);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_EQ(Pg.gCodUsuario, "1");
  // The next sale of this workstation takes a code of its own.
  EXPECT_GT(Contar("select nextval(pg_get_serial_sequence('pedsai', 'cod'))"), 31);
}

// The local sale goes only together with a complete answer: no answer, or
// items that do not add up to the gross value, leave it with its receivable.
TEST_F(ImportacaoCaixa, VendaLocalSoESubstituidaPorRespostaCompleta) {
  VendaLocalRecebida();
  Importar("31", {"O servidor não retornou resposta"});
  EXPECT_EQ(VendaLocal(), "1:1:7");
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));

  Responder("PEDSAI=ValBru=25\tValLiq=25\tCodVen=1\t");
  sonos = 0;
  Importar("31", {"Valor bruto da venda não bate com valor bruto dos itens"});
  EXPECT_EQ(VendaLocal(), "1:1:7");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 31"), 1);

  Responder();
  sonos = 0;
  const LeituraCaixa lido = Importar("31");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(VendaLocal(), "500:0:8");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 31"), 0);
  EXPECT_TRUE(lido.confirmar);
}

// The local sale had no receivable when the code was typed (so the right
// to reverse one was never asked); while the server answers, another
// workstation gives it one, holding the sale until the import waits on it.
// The import refuses with the receivable's text: the local sale and its
// receivable stay, nothing of the server's sale is written.
TEST_F(ImportacaoCaixa, ReceberGeradoEmOutraEstacaoRecusaASubstituicao) {
  Exec("insert into pedsai (cod, dat, codcli, codven, valbru, valliq, bai, conrec, vencon, notfisimp) "
       "values (31, '2026-05-04', 1, 1, 10, 10, 1, 0, 1, 0)");
  Exec("insert into itepedsa (codped, codmer, quaven, valven) values (31, 7, 1, 10)");
  Responder();
  std::unique_ptr<TConexao> outra = OutraConexao();
  Relogio::DefinirDormir([&](int) {
    if (sonos == 2) {
      outra->StartTransaction();
      outra->ExecSQL("update pedsai set conrec = 1 where cod = 31");
      outra->ExecSQL("insert into receber (cod, codped, codcli) values (900, 31, 1)");
    }
    ServidorResponde();
  });
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { Importar("31", {"Conta a Receber já Existe."}); }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(VendaLocal(), "1:1:7");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 31"), 1);
  EXPECT_EQ(Contar("select count(*) from mercador where cod = 8"), 0);
}

TEST_F(ImportacaoCaixa, CidadeDeMesmoNomeLevaSeusClientesAoCodigoDoServidor) {
  Responder();
  Importar("31");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || codcid, ' ' order by cod) from cliente"), "1:70 2:70 500:70");
  EXPECT_EQ(Contar("select count(*) from cidade where cod = 9"), 0);
}

TEST_F(ImportacaoCaixa, CodigoQueNaoEInteiroERecusadoAntesDoPedido) {
  Responder();
  const LeituraCaixa lido = Importar("12a", {"O código da venda deve ser um número inteiro."});
  EXPECT_EQ(sonos, 0);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(lido.confirmar);
}

// The operator keeps being who they are: without their right to reverse a
// receivable the local sale is neither asked for nor touched.
TEST_F(ImportacaoCaixa, SemDireitoDeEstornarReceberNadaEPedido) {
  VendaLocalRecebida();
  Responder();
  Exec("insert into usuario (cod, usu) values (3, 'CAIXA') on conflict do nothing");
  Pg.gCodUsuario = "3";
  ControlarAcesso = true;
  MudarDireito("CadRec", 1);
  MudarDireito("CadRec.Est", 0);
  Importar("31", {"Não pode estornar conta a receber"});
  EXPECT_EQ(sonos, 0);
  EXPECT_EQ(VendaLocal(), "1:1:7");
  EXPECT_EQ(Pg.gCodUsuario, "3");
}

// An item whose product the answer does not bring names it; the local sale
// stays as it was.
TEST_F(ImportacaoCaixa, ProdutoQueFaltaENomeadoEAVendaLocalFica) {
  VendaLocalRecebida();
  resposta = {"cidade=Cod=70\tCid=Lages\tUf=SC\t", "pais=Cod=1058\tPai=Brasil\t",
              "CLIENTE=Cod=500\tRaz=Loja Serrana\t", "PEDSAI=ValBru=20\tValLiq=20\tCodVen=1\t",
              "ITEPEDSA=codmer=99\tQuaVen=2\tValVen=10\t"};
  Importar("31", {"Mercadoria não encontrada: 99"});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(VendaLocal(), "1:1:7");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 31"), 1);
}
}  // namespace
