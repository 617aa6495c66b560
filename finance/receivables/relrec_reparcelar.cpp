// "Re-Parcelar" of the receivables list: the marked rows, the plan asked
// of the payment-conditions dialog, and the list applied again whatever
// happened.
#include <QLineEdit>
#include <memory>
#include <vector>

#include "finance/receivables/movconpag.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/reparcelamento.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"

namespace {

std::vector<MarcadaReparcelamento> MarcadasReparcelar(TDataSet& cdLis) {
  std::vector<MarcadaReparcelamento> marcadas;
  if (!cdLis.Active() || cdLis.IsEmpty()) return marcadas;
  PercursoRelRec percurso(cdLis);
  for (cdLis.First(); !cdLis.Eof(); cdLis.Next())
    if (cdLis.FieldByName(QStringLiteral("Sel"))->AsBoolean())
      marcadas.push_back({cdLis.FieldByName(QStringLiteral("Cod"))->AsInteger(),
                          cdLis.FieldByName(QStringLiteral("Doc"))->AsString().trimmed(),
                          cdLis.FieldByName(QStringLiteral("VlrPag"))->AsCurrency()});
  return marcadas;
}

// The plan the user confirmed; empty when the dialog was cancelled.
std::vector<PlanoReparcelamento> PlanoReparcelar(const Decimal& total) {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovConPag")));
  auto* dialogo = dynamic_cast<TmovConPag*>(f.get());
  if (!dialogo) return {};
  dialogo->ValBru = total;
  dialogo->ValImp = Decimal();
  dialogo->DatVen = Relogio::Agora().date();
  dialogo->TipMov = u'R';
  dialogo->DefinirCodPed(QString());
  dialogo->vCli.clear();
  dialogo->ConPad.clear();
  if (dialogo->ShowModal() != 1) return {};
  std::vector<PlanoReparcelamento> plano;
  for (const LinhaPlano& l : dialogo->Plano()) plano.push_back({l.ValPar, l.DatVen, l.NumBlo, l.codCat});
  return plano;
}

}  // namespace

void TRelRec::ReParcelar1Click() {
  const std::vector<MarcadaReparcelamento> marcadas = MarcadasReparcelar(*cdLis);
  const bool comHistorico = LerTabelaConfig(QStringLiteral("RepRec"), QStringLiteral("0")) == QLatin1String("1");
  const Decimal total = ConverterMoeda(eSel->text());
  if (ConferirReparcelamento(marcadas, comHistorico, total)) {
    std::vector<PlanoReparcelamento> plano = PlanoReparcelar(total);
    if (!plano.empty()) {
      if (comHistorico)
        ReparcelarComHistorico(marcadas, plano);
      else
        ReparcelarNoLugar(marcadas, std::move(plano),
                          LerTabelaConfig(QStringLiteral("CodCatParPed"), QStringLiteral("0")) == QLatin1String("1"));
    }
  }
  BitBtn1Click();
}
