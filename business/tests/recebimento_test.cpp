// test-label: db
// The receipt entry points: the wizard's choices turned into a receipt,
// the direct receipt of the forms that know the amount (its right, the
// spreading of the difference, the remainder) and the test before the
// wizard, which starts the index-correction series.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "business/bloqueio_parcelas.h"
#include "business/recebimento.h"
#include "business/tests/assistente_falso.h"
#include "business/tests/banco_recebimento.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// The receipt wizards as the entry point sees them: the fields it is
// handed, the grids and the choices the test fills in.
class AssistenteFalso : public AssistenteFalsoBase {
  Q_OBJECT
public:
  explicit AssistenteFalso(QWidget* dono = nullptr) : AssistenteFalsoBase(dono) {
    sgValPag = Criar<QTableWidget>("sgValPag");
    sgValPag->setColumnCount(10);
    sgChe = Criar<QTableWidget>("sgChe");
    sgChe->setColumnCount(8);
    for (const char* nome : {"cheque", "dinheiro", "CC", "Descontar"}) Criar<QRadioButton>(nome);
    for (const char* nome : {"eDatPgto", "eCodCC", "eValTri", "eValTro", "eCodCc_NTro"}) Criar<QLineEdit>(nome);
    Criar<QRadioButton>("cbBloSalRec")->setAutoExclusive(false);
  }
  QTableWidget* sgValPag;
  QTableWidget* sgChe;
};

namespace falso {
class TmovRecPar : public AssistenteFalso {
  Q_OBJECT
public:
  using AssistenteFalso::AssistenteFalso;
};
class TmovRecParBak : public AssistenteFalso {
  Q_OBJECT
public:
  using AssistenteFalso::AssistenteFalso;
};
}  // namespace falso

class Recebimento : public BancoRecebimento {
protected:
  void SetUp() override {
    BancoRecebimento::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TmovRecPar>();
    RegistrarFormulario<falso::TmovRecParBak>();
  }
};

TEST_F(Recebimento, ParcelaRecebidaRecusadaAntesDoAssistente) {
  Preparar("update parrec set pag = 1 where cod = 11");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Conta já recebida", 1);
  EXPECT_FALSE(ReceberParcelas("10|11|\t100|100", false));
  EXPECT_EQ(dialogos.Pedidos().size(), 1u);   // no wizard
}

TEST_F(Recebimento, ChequeSemContaDoTrocoVaiParaOCaixaPadrao) {
  AuxRecNov = false;
  ContaCaixaPadrao = 5;
  DialogosRoteiro dialogos;
  QString contas;
  dialogos.EsperarModal("TmovRecPar", [&](QWidget& w) {
    auto& a = static_cast<AssistenteFalso&>(w);
    contas = a.property("Contas").toString();
    a.Linha(a.sgValPag, "10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha(a.sgChe, "237;;1;2;3;100,00;;Fulano");
    a.Marcar("cheque");
    a.Texto("eDatPgto", "09/06/2026");
    return int(mrOk);
  });
  EXPECT_TRUE(ReceberParcelas("10|", true));
  EXPECT_EQ(contas, "10|");
  EXPECT_EQ(Texto("select codcc || ':' || to_char(datlan, 'DD/MM/YYYY') from chrec"), "5:09/06/2026");
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 10"), "1:1");
}

TEST_F(Recebimento, AssistenteAntigoRecebeComChequeEBloqueio) {
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("TmovRecParBak", [&](QWidget& w) {
    auto& a = static_cast<AssistenteFalso&>(w);
    a.Linha(a.sgValPag, "10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha(a.sgChe, "1005;;;;;100,00;;Cartao");
    a.Texto("eDatPgto", "09/06/2026");
    a.Texto("eCodCC", "1");
    a.Marcar("cbBloSalRec");
    return int(mrOk);
  });
  EXPECT_TRUE(ReceberParcelas("10", false));
  EXPECT_EQ(Saldos(), "1:0/0 5:0/100 7:100/0");
}

TEST_F(Recebimento, FalhaDoRecebimentoMostradaECanceladoNadaFaz) {
  AuxRecNov = false;
  DialogosRoteiro dialogos;
  dialogos.EsperarModal("TmovRecPar", [](QWidget& w) {
    auto& a = static_cast<AssistenteFalso&>(w);
    a.Linha(a.sgValPag, "10;1;1;01/06/2026;100;0;100;100;0;");
    a.Marcar("CC");
    a.Texto("eCodCC", "99");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Não foi possível encontrar conta corrente", 1);
  EXPECT_FALSE(ReceberParcelas("10", false));
  dialogos.EsperarModal("TmovRecPar", [](QWidget&) { return int(mrCancel); });
  EXPECT_FALSE(ReceberParcelas("10", false));
  EXPECT_EQ(Escritas(), 0);
}

// As a form does: the receipt inside its own transaction, a refusal shown
// once that transaction has closed.
int Baixar(const QString& contas, int forma, Decimal recebido, Decimal diferenca, bool resto = false,
           Decimal valorResto = Decimal(-1), TDataSet* cheques = nullptr,
           AutorizacaoRecebimento autorizacao = AutorizacaoRecebimento::DireitoDoUsuario) {
  RecusaSobBloqueio falha;
  int r = -1;
  {
    TransacaoGuarda t;
    r = BaixarContasReceber(contas, recebido, forma, diferenca, "10/06/2026", "1", "10/07/2026", valorResto, resto,
                            cheques, 8, falha, autorizacao);
    if (r >= 0) t.Confirmar();
  }
  if (r < 0) MostrarRecusaSobBloqueio(falha);
  return r;
}

TEST_F(Recebimento, BaixaNaContaCorrente) {
  EXPECT_EQ(Baixar("10", 3, Decimal(100), Decimal()), 0);
  EXPECT_EQ(Texto("select codcc || ':' || vlr::float8 || ':' || codtipcc || ':' || codabrcc from lancc"), "1:100:3:8");
  EXPECT_EQ(Saldos(), "1:100/0 5:0/0 7:100/0");
  EXPECT_EQ(Texto("select pag || ':' || codforpag || ':' || vlrdif::float8 || ':' || (codlancc = (select cod from lancc)) "
                  "|| ':' || codusu from parrec where cod = 10"),
            "1:3:0:true:1");   // received by the session's user
}

TEST_F(Recebimento, BaixaParcialDeixaORestanteCalculado) {
  const int resto = Baixar("10", 2, Decimal(80), Decimal(-20), true);
  ASSERT_GT(resto, 0);
  EXPECT_EQ(Texto("select vlrpag::float8 || ':' || pag from parrec where cod = 10"), "80:1");
  EXPECT_EQ(Texto(QString("select codrec || ':' || vlrpag::float8 || ':' || pag || ':' || to_char(datven, 'DD/MM/YYYY') "
                          "from parrec where cod = %1").arg(resto)),
            "1:20:0:10/07/2026");
}

TEST_F(Recebimento, BaixaParcialEmDuasParcelasNaoTiraMaisQueOQueFalta) {
  EXPECT_GT(Baixar("10|11", 2, Decimal(170), Decimal(-30), true), 0);
  EXPECT_EQ(Texto("select sum(vlrpag)::float8 from parrec where cod in (10, 11)"), "170");
}

TEST_F(Recebimento, DiferencaNegativaSemRestanteVaiNaPrimeira) {
  EXPECT_EQ(Baixar("10|11\t0|0", 2, Decimal(195), Decimal(-5)), 0);
  EXPECT_EQ(Texto("select string_agg(vlrdif::float8::text, ' ' order by cod) from parrec where cod in (10, 11)"), "-5 0");
  EXPECT_EQ(Contar("select count(*) from parrec"), 4);
}

TEST_F(Recebimento, BaixaComChequesLigaEConfirma) {
  Preparar("insert into chrec (cod, codban, vlr, con) values (50, 237, 100, 1), (51, 341, 100, 1)");
  Consulta cheques;
  cheques.SQL << "select * from chrec order by cod";
  cheques.Open();
  EXPECT_EQ(Baixar("10|11", 1, Decimal(200), Decimal(), false, Decimal(), &cheques), 0);
  EXPECT_EQ(Contar("select count(*) from chxrec"), 4);
  EXPECT_EQ(Texto("select string_agg(con || ':' || to_char(datemi, 'DD/MM/YYYY'), ' ' order by cod) from chrec"),
            "0:10/06/2026 0:10/06/2026");
}

TEST_F(Recebimento, SemDireitoNadaEscreve) {
  SemDireito("CadRec.Pag");
  DialogosRoteiro dialogos;
  // The form's transaction is open when the right is checked; the refusal
  // waits until it has rolled back.
  bool mostradaDentro = true;
  dialogos.EsperarMensagem("permissão", 1, [&] { mostradaDentro = Conexao->InTransaction(); });
  EXPECT_EQ(Baixar("10", 3, Decimal(100), Decimal()), -1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(mostradaDentro);
  EXPECT_EQ(Escritas(), 0);
}

TEST_F(Recebimento, CaixaAutorizadoRecebeSemODireitoDeReceber) {
  SemDireito("CadRec.Pag");
  DialogosRoteiro dialogos;
  EXPECT_EQ(Baixar("10", 2, Decimal(100), Decimal(), false, Decimal(-1), nullptr,
                   AutorizacaoRecebimento::CaixaAutorizado),
            0);
  EXPECT_TRUE(dialogos.Pedidos().empty());
  EXPECT_EQ(Texto("select pag || ':' || codforpag || ':' || codusu from parrec where cod = 10"), "1:2:5");
}

TEST_F(Recebimento, BaixaDeParcelaRecebidaRecusada) {
  Preparar("update parrec set pag = 1 where cod = 11");
  DialogosRoteiro dialogos;
  // Nothing is shown while the caller's transaction holds the instalments.
  bool mostradaDentro = false;
  dialogos.EsperarMensagem("Conta já recebida", 1, [&] { mostradaDentro = Conexao->InTransaction(); });
  EXPECT_EQ(Baixar("10|11", 3, Decimal(200), Decimal()), -1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(mostradaDentro);
  EXPECT_EQ(Lancamentos(), "");
}

TEST_F(Recebimento, AcrescimosRecusamRecebidaEIniciamACorrecao) {
  (*modulos)->Imobiliaria = true;
  DiasCarenciaCorrecao = 2;
  CorrecaoIniciada = true;
  // Both instalments are inside the grace: the series starts cleared.
  EXPECT_TRUE(CalcularAcrescimosAtraso("10|12"));
  EXPECT_FALSE(CorrecaoIniciada);
  // The older one past the correction grace turns it on for the wizard next.
  Preparar("update parrec set datven = '2026-01-05' where cod = 12");
  EXPECT_TRUE(CalcularAcrescimosAtraso("10|12\tx"));
  EXPECT_TRUE(CorrecaoIniciada);
  Preparar("update parrec set pag = 1 where cod = 10");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Conta já recebida", 1);
  EXPECT_FALSE(CalcularAcrescimosAtraso("10"));
}

}  // namespace

#include "recebimento_test.moc"
