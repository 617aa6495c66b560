// The note's totals: the net value from its value columns and taxes, and
// the check of the stored gross value and quantity against the items with
// the per-tax summary rebuilt on the way.
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/valor_liquido.h"

namespace {
// The item sums that the note's header keeps.
struct SomaItensNota {
  Decimal quantidade;
  Decimal bruto;
  bool temItens = false;
};

SomaItensNota SomarItensNota(TDataSet& itens) {
  SomaItensNota s;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const Decimal qua = itens.FieldByName(QStringLiteral("Qua"))->AsCurrency();
    s.quantidade += qua;
    s.bruto += ArredondarValor(qua * itens.FieldByName(QStringLiteral("ValVen"))->AsCurrency());
    s.temItens = true;
  }
  return s;
}

// Keeps the data-change handling and the item grid off while the totals
// are read and written, and gives both back however the work ends.
class PausaExibicaoNota {
public:
  PausaExibicaoNota(bool& semMudanca, TDataSet& itens) : semMudanca_(semMudanca), itens_(itens), antes_(semMudanca) {
    semMudanca_ = true;
    itens_.DisableControls();
  }
  ~PausaExibicaoNota() {
    itens_.EnableControls();
    semMudanca_ = antes_;
  }
  PausaExibicaoNota(const PausaExibicaoNota&) = delete;
  PausaExibicaoNota& operator=(const PausaExibicaoNota&) = delete;

private:
  bool& semMudanca_;
  TDataSet& itens_;
  bool antes_;
};
}  // namespace

// The net value of the note being edited, from the note's tax summary as
// it stands in the database now.
void FormNotaFiscal::pValFreValidate() {
  Decimal saldo;
  if (qImp->Active()) {
    qImp->Close();
    qImp->SetParam(QStringLiteral("c"), p->FieldByName(QStringLiteral("c"))->AsInteger());
    qImp->Open();
    saldo = SaldoImpostosResumo(*qImp);
  }
  GravarValorLiquido(*p, saldo);
}

void FormNotaFiscal::Somar() {
  if (somando_ || !qIte->Active() || p->Editando()) return;
  somando_ = true;
  try {
    PausaExibicaoNota pausa(semMudanca_, *qIte);
    const int atual = qIte->RecNo();
    const SomaItensNota soma = SomarItensNota(*qIte);
    AbrirResumoImpostos(soma.temItens);
    if (atual > 0) qIte->SetRecNo(atual);
    CorrigirValorBruto(soma.quantidade, soma.bruto);
  } catch (const tMeuErro&) {
    // The edit guard or the posting checks refused and said why, once: the
    // note shows on with its totals as they were.
    somaRecusadaDe_ = CodigoNota();
  } catch (...) {
    somando_ = false;
    throw;
  }
  somando_ = false;
}

// The summary of the note's taxes, on the note's key; a note without items
// leaves it closed.
void FormNotaFiscal::AbrirResumoImpostos(bool temItens) {
  qImp->Close();
  if (!temItens || p->IsEmpty()) return;
  qImp->SQL = vSqlImp.split(u'\n');
  qImp->SetParam(QStringLiteral("c"), p->FieldByName(QStringLiteral("c"))->AsInteger());
  qImp->Open();
}

// The stored gross value compared at cents with the items' sum; a note
// printed or complementary keeps its own.  A refusal of the edit guard or
// the posting checks leaves the totals as they were.
void FormNotaFiscal::CorrigirValorBruto(const Decimal& quantidade, const Decimal& bruto) {
  if (p->IsEmpty() || CodigoNota() == somaRecusadaDe_ || p->FieldByName(QStringLiteral("Imp"))->AsInteger() == 1 ||
      p->FieldByName(QStringLiteral("fin"))->AsInteger() == 2)
    return;
  if (p->FieldByName(QStringLiteral("ValBru"))->AsCurrency().Formatar(2) == bruto.Formatar(2)) return;
  try {
    p->Edit();
    p->FieldByName(QStringLiteral("qua"))->SetAsCurrency(quantidade);
    p->FieldByName(QStringLiteral("ValBru"))->SetAsCurrency(bruto);
    ExibirMensagem(QStringLiteral("Erro Grave"), QStringLiteral("Valor da nota Incorreto||Avisar Programador"), 1, 1);
    p->Post();
  } catch (...) {
    if (p->Editando()) p->Cancel();
    throw;
  }
}
