// Closing the payment assistant: with OK, the values typed must make a
// payment PagarContas can write; a partial payment without a new due date
// is corrected with the user ("Corrigindo Baixa de Conta").
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "finance/payables/movpaga.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

namespace {

enum ColunaFechamento { ColFVencimento = 3, ColFJuros = 5, ColFTotal = 6, ColFPago = 7, ColFDif = 8, ColFNovaData = 9 };

// What the closing checks treat as no difference at all.
const Decimal kToleranciaFechamento = Decimal::DeBruto(10);   // 0,001

QString MoedaFechamento(const Decimal& v, int largura = 0) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}

void RecusarFechamento(const QString& texto) { ExibirMensagem(QStringLiteral("Não pode confirmar"), texto, 3, 1); }

QString ValoresDiferentes(const Decimal& cheques, const QString& pago) {
  return QStringLiteral("Valor dos cheques (") + MoedaFechamento(cheques) + QStringLiteral(") diferente do valor pago (") +
         MoedaFechamento(ConverterMoeda(pago)) + QStringLiteral(")");
}

Decimal AbsFechamento(const Decimal& v) { return v < Decimal() ? -v : v; }

}  // namespace

bool TmovPaga::PodeFechar() {
  if (ModalResult() != mrOk || !cheque->isChecked()) {
    if (tCheEmiTem->Editando()) tCheEmiTem->Cancel();
    tCheEmiTem->Esvaziar();
  } else {
    tCheEmiTem->CheckBrowseMode();
  }
  if (ModalResult() != mrOk) return true;
  bool repetir = true;
  bool pode = false;
  while (repetir) {
    repetir = false;
    pode = ConferirFechamento(repetir);
  }
  return pode;
}

// One run of the checks; every check runs and tells its own refusal.  A
// correction accepted by the user asks for another run (repetir).
bool TmovPaga::ConferirFechamento(bool& repetir) {
  QTableWidget* g = sgValPag;
  bool recusou = false;
  Decimal diferencas;
  for (int i = 0; i < g->rowCount(); ++i) {
    const QString difTexto = Celula(g, i, ColFDif).trimmed();
    const Decimal dif = ConverterMoeda(difTexto);
    if (dif > Decimal()) DefinirCelula(g, i, ColFNovaData, QString());
    const QString data = Celula(g, i, ColFNovaData).trimmed();
    if (!data.isEmpty() && !QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) {
      RecusarFechamento(QStringLiteral("Existe data da nova pendência inválido"));
      recusou = true;
    }
    if (!difTexto.isEmpty() && data.isEmpty()) diferencas += AbsFechamento(dif);
  }
  if (cheque->isChecked() &&
      FormatoF2(static_cast<long double>(vlrCheEmi.ParaDouble())) !=
          FormatoF2(static_cast<long double>(ConverterMoeda(eValPag->text()).ParaDouble()))) {
    RecusarFechamento(ValoresDiferentes(vlrCheEmi, eValPag->text()));
    recusou = true;
  }
  if (rbCheCli->isChecked() && MoedaFechamento(ConverterMoeda(eValPag->text())) != MoedaFechamento(ConverterMoeda(eVlrTotCheCli->text()))) {
    RecusarFechamento(ValoresDiferentes(ConverterMoeda(eVlrTotCheCli->text()), eValPag->text()));
    recusou = true;
  }
  for (int i = 0; i < g->rowCount(); ++i) {
    if (!(ConverterMoeda(Celula(g, i, ColFDif)) < Decimal()) || !Celula(g, i, ColFNovaData).trimmed().isEmpty()) continue;
    if (!CorrigirBaixa(i, repetir)) recusou = true;
    if (repetir) return false;
  }
  if (!recusou && diferencas > kToleranciaFechamento) {
    RecusarFechamento(QStringLiteral("O valor total (VlrOriginal + VlrJuro) não é igual ao valor pago"));
    recusou = true;
  }
  return !recusou;
}

// A partial payment without a new due date: the rest is a discount, a new
// instalment due when this one was, or paid some other way.  The discount
// is added to what the row already held, so the stored difference is what
// was actually waived.
bool TmovPaga::CorrigirBaixa(int linha, bool& repetir) {
  QTableWidget* g = sgValPag;
  const QString dif = Celula(g, linha, ColFDif).trimmed();
  if (ExibirMensagem(QStringLiteral("Não pode confirmar"),
                     QStringLiteral("Você informou que a conta no valor de: ") + Celula(g, linha, ColFTotal).trimmed() +
                         QStringLiteral("|foi paga parcialmente no valor de: ") + Celula(g, linha, ColFPago).trimmed() +
                         QStringLiteral("|ficando uma diferença de: ") + dif +
                         QStringLiteral("||Você deseja que o sistema lhe ajude a corrigir isso?"),
                     2, 2) != 1)
    return false;
  enum { Desconto = 1, NovaParcela = 2, OutraForma = 3, Cancelar = 4 };
  const int escolha = ExibirMensagemBotoes(
      QStringLiteral("Corrigindo Baixa de Conta"), QStringLiteral("A diferença de: ") + dif + QStringLiteral(" corresponde a:"), 2,
      {Desconto, NovaParcela, OutraForma, Cancelar},
      {QStringLiteral("Desconto"), QStringLiteral("Nova Parcela"), QStringLiteral("Pago Outra Forma"), QStringLiteral("Cancelar")});
  const QSignalBlocker bloqueio(g);
  if (escolha == Desconto) {
    const Decimal juros = ConverterMoeda(Celula(g, linha, ColFJuros)) + ConverterMoeda(dif);
    DefinirCelula(g, linha, ColFJuros, MoedaFechamento(juros, 8));
    DefinirCelula(g, linha, ColFDif, QString());
  } else if (escolha == NovaParcela || escolha == OutraForma) {
    DefinirCelula(g, linha, ColFNovaData, Celula(g, linha, ColFVencimento).trimmed());
  } else {
    return false;
  }
  repetir = true;
  return true;
}
