// test-label: db
// The note's instalment plan made through the payment-conditions dialog
// (a stand-in registered under its class name): numbering, the rounding
// difference, a failure that keeps the old plan, and the guards of the
// menu and the buttons "A" and "E".
#include <QAction>
#include <QToolButton>

#include "foundation/ui/registro.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "business/condicoes_pagamento.h"

namespace {
namespace plano_falso {
// The dialog as the receivables will give it: the rows the test sets.
class TmovConPag : public TForm, public CondicoesPagamento {
public:
  explicit TmovConPag(QWidget* dono) : TForm(dono) {}
  void Preparar(const EntradaCondicoesPagamento& e) override { entrada = e; }
  void PrepararCondicaoPadrao() override {}
  bool MostrarModal() override {
    ++mostrados;
    if (enquanto) enquanto();
    return confirma;
  }
  CondicaoEscolhida cdsConPag() const override { return {}; }
  std::vector<ParcelaCondicao> Parcelas() const override { return linhas; }
  std::vector<VendaCondicao> cdsPedSai() const override { return {}; }
  Decimal eValTotVenSel() const override { return {}; }
  bool pDesVisivel() const override { return false; }
  bool AplicarJuroEParcelas() const override { return false; }
  bool bExcParVisivel() const override { return false; }
  Decimal vValCreCli() const override { return {}; }
  void DefinirValorCreditoCliente(Decimal) override {}
  bool vTemCreCli() const override { return false; }
  void DefinirTemCreditoCliente(bool) override {}
  bool PainelGerarCredito(const QString&, int, const QString&, std::optional<Decimal>&) override { return false; }
  void DefinirDatRec(const QString&) override {}
  void ReceberDiretoDoCondicoesDePagamento() override {}
  QString vCodPed() const override { return entrada.vCodPed; }
  std::vector<ParcelaTEC> cdsPar() const override { return {}; }

  static inline EntradaCondicoesPagamento entrada;
  static inline std::vector<ParcelaCondicao> linhas;
  static inline bool confirma = true;
  static inline int mostrados = 0;
  static inline std::function<void()> enquanto;   // while the dialog is open
};
}  // namespace plano_falso

class PlanoNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    plano_falso::TmovConPag::linhas.clear();
    plano_falso::TmovConPag::confirma = true;
    plano_falso::TmovConPag::mostrados = 0;
    plano_falso::TmovConPag::enquanto = nullptr;
  }
  void TearDown() override {
    plano_falso::TmovConPag::enquanto = nullptr;
    NotaCabecalhoTeste::TearDown();
  }
  static void Registrar() {
    RegistrarFormulario(ClasseCondicoesPagamento,
                        [](QWidget* dono) -> TForm* { return new plano_falso::TmovConPag(dono); });
  }
  static void Linhas(std::initializer_list<const char*> valores) {
    QDate data(2026, 7, 15);
    for (const char* v : valores) {
      plano_falso::TmovConPag::linhas.push_back({data, Decimal::LerSimples(QString::fromLatin1(v)).value(), {}, 1, {}});
      data = data.addMonths(1);
    }
  }
  QString Plano() {
    return Texto("select coalesce(string_agg(trim(num) || ':' || val::numeric(12,2) || ':' || to_char(dat, "
                 "'DD/MM'), ' ' order by cod), '') from parnotfi where cnotfis = 1");
  }
};

TEST_F(PlanoNota, SoComODialogoRegistradoEDiferencaNaPrimeira) {
  Nota(1, 10, "valliq = 100");
  {
    auto f = Abrir<tCadNotFisNew>();
    EXPECT_FALSE(f->CondiesdePagamento1->isVisible());
    EXPECT_FALSE(f->SpeedButton6->isVisibleTo(f.get()));
  }
  Registrar();
  Linhas({"33.33", "33.33", "33.33"});
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_TRUE(f->CondiesdePagamento1->isVisible());
  f->CondiesdePagamento1->trigger();
  EXPECT_EQ(plano_falso::TmovConPag::entrada.ValBru, Decimal(100));
  EXPECT_EQ(plano_falso::TmovConPag::entrada.vCodPed, "1");
  EXPECT_EQ(plano_falso::TmovConPag::entrada.TipMov, u'F');
  EXPECT_EQ(plano_falso::TmovConPag::entrada.DatVen, agora.date());
  EXPECT_EQ(Plano(), "1:33.34:15/07 2:33.33:15/08 3:33.33:15/09");
  EXPECT_EQ(f->tParNotFis->RecordCount(), 3);
  // Not confirmed: the plan stays.
  plano_falso::TmovConPag::confirma = false;
  f->SpeedButton6->click();
  EXPECT_EQ(Plano(), "1:33.34:15/07 2:33.33:15/08 3:33.33:15/09");
}

TEST_F(PlanoNota, ParcelaZeradaPulaONumero) {
  Registrar();
  Nota(1, 10, "valliq = 100");
  Linhas({"50", "0", "50"});
  auto f = Abrir<tCadNotFisNew>();
  f->CondiesdePagamento1->trigger();
  EXPECT_EQ(Plano(), "1:50.00:15/07 3:50.00:15/09");
  // Nothing kept: the note is left without a plan.
  plano_falso::TmovConPag::linhas.clear();
  Linhas({"0", "0"});
  f->CondiesdePagamento1->trigger();
  EXPECT_EQ(Plano(), "");
}

TEST_F(PlanoNota, FalhaNoMeioMantemOPlanoAnterior) {
  Registrar();
  Nota(1, 10, "valliq = 100");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-01', 100)");
  // The thousandth instalment does not fit its number column.
  for (int i = 0; i < 1000; ++i) Linhas({"0.10"});
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_ANY_THROW(f->CondiesdePagamento1Click());
  EXPECT_EQ(Plano(), "1:100.00:01/07");
  EXPECT_EQ(f->tParNotFis->RecordCount(), 1);
}

TEST_F(PlanoNota, NotaAutorizadaOuImpressaRecusa) {
  Registrar();
  Nota(1, 10, "valliq = 100, sitnfe = 3");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-01', 100)");
  Linhas({"100"});
  auto f = Abrir<tCadNotFisNew>();
  for (int i = 0; i < 3; ++i) dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  Tentar([&] { f->CondiesdePagamento1Click(); });
  Tentar([&] { f->SpeedButton6Click(); });
  Tentar([&] { f->SpeedButton10Click(); });
  EXPECT_EQ(plano_falso::TmovConPag::mostrados, 0);
  EXPECT_EQ(Plano(), "1:100.00:01/07");
  // A printed paper note: "A" refuses, the menu still opens the dialog.
  Exec("update notfis set sitnfe = null, imp = 1");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal já foi impressa.", 1);
  Tentar([&] { f->SpeedButton6Click(); });
  EXPECT_EQ(plano_falso::TmovConPag::mostrados, 0);
  f->CondiesdePagamento1->trigger();
  EXPECT_EQ(plano_falso::TmovConPag::mostrados, 1);
}

TEST_F(PlanoNota, ExcluirPerguntaAntes) {
  Nota(1, 10, "valliq = 100");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-01', 60), (1, '2', '2026-08-01', 40)");
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_EQ(f->tParNotFis->RecordCount(), 2);
  dialogos.EsperarMensagem("Confirma excluir todas as parcelas?", 2);
  f->SpeedButton10->click();
  EXPECT_EQ(Plano(), "1:60.00:01/07 2:40.00:01/08");
  dialogos.EsperarMensagem("Confirma excluir todas as parcelas?", 1);
  f->SpeedButton10->click();
  EXPECT_EQ(Plano(), "");
  EXPECT_EQ(f->tParNotFis->RecordCount(), 0);
}

// Another workstation sends, prints or authorises the note while the
// dialog or the question is open: the plan is written (or deleted) only
// after the note is locked and its guard taken again, so the note keeps
// its plan and the refusal is told after the rollback.
TEST_F(PlanoNota, MudadaEmOutraEstacaoDuranteODialogoMantemOPlano) {
  Registrar();
  Nota(1, 10, "valliq = 100");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1', '2026-07-01', 100)");
  Linhas({"50", "50"});
  const struct {
    const char* outra;
    const char* mensagem;
    bool pergunta;
    std::function<void(FormNotaFiscal&)> comando;
  } casos[] = {
      {"update notfis set sitnfe = 1 where c = 1", "Nota Fiscal em processo", false,
       [](FormNotaFiscal& f) { f.CondiesdePagamento1->trigger(); }},
      {"update notfis set imp = 1 where c = 1", "Nota Fiscal já foi impressa.", false,
       [](FormNotaFiscal& f) { f.SpeedButton6->click(); }},
      {"update notfis set sitnfe = 3 where c = 1", "Nota Fiscal Eletrônica Autorizada", true,
       [](FormNotaFiscal& f) { f.SpeedButton10->click(); }},
      {"update notfis set valliq = 110 where c = 1", "O valor da nota fiscal foi alterado em outra estação", false,
       [](FormNotaFiscal& f) { f.CondiesdePagamento1->trigger(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    auto f = Abrir<tCadNotFisNew>();
    auto outra = [this, sql = c.outra] { OutraConexao()->ExecSQL(QString::fromLatin1(sql)); };
    // The dialog's "A" and the menu, or the question of "E".
    if (c.pergunta)
      dialogos.EsperarMensagem("Confirma excluir todas as parcelas?", 1, outra);
    else
      plano_falso::TmovConPag::enquanto = outra;
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Tentar([&] { c.comando(*f); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Plano(), "1:100.00:01/07");
    EXPECT_EQ(f->tParNotFis->RecordCount(), 1);
    plano_falso::TmovConPag::enquanto = nullptr;
    Exec("update notfis set sitnfe = null, imp = 0, valliq = 100 where c = 1");
  }
}

}  // namespace
