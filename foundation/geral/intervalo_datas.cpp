// An interval of dates typed into two masked edits.
#include <QLineEdit>

#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"

namespace {
// The text as shown, with the mask's blanks: an empty date edit shows
// "__/__/____".
QString TextoDoEdit(const QLineEdit* edit) { return edit->displayText(); }

// An interval that starts on the 1st usually means whole months: an end
// day that the end's month does not have (or a 30 in a month of 31) is
// offered the month's last day; a 30 or 31 in February is corrected without
// asking.  Leap years by the divisible-by-4 rule, as the offer says.
void SugerirUltimoDiaMes(QLineEdit& fim) {
  const QString texto = TextoDoEdit(&fim);
  const int dia = ConverterInteiro(texto.mid(0, 2));
  const int mes = ConverterInteiro(texto.mid(3, 2));
  const int ano = ConverterInteiro(texto.mid(6, 4));
  if (mes < 1 || mes > 12) return;
  int ultimo = 0;
  bool perguntar = true;
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) {
    if (dia == 31) ultimo = 30;
  } else if (mes != 2) {
    if (dia == 30) ultimo = 31;
  } else if (dia >= 28 && dia <= 31) {
    const int fevereiro = ano % 4 == 0 ? 29 : 28;
    if (dia >= 30) {
      ultimo = fevereiro;
      perguntar = false;
    } else if (dia != fevereiro) {
      ultimo = fevereiro;
    }
  }
  if (ultimo == 0) return;
  if (perguntar &&
      ExibirMensagem(QStringLiteral("Sugestão de Data"),
                     QStringLiteral("O mês de ") + RetornaNomeMes(mes, QDate()) + QStringLiteral(" tem ") +
                         QString::number(ultimo) + QStringLiteral(" dias.|Porém o dia informado foi ") + texto.left(2) +
                         QStringLiteral(".|Deseja que o programa corrija?"),
                     2, 2) != 1)
    return;
  fim.setText(QString::number(ultimo) + texto.mid(2));
}

bool DataIntervaloInvalida(const QString& texto, bool mensagens, const QString& aviso) {
  if (ValidarData(texto)) return false;
  if (mensagens) ExibirMensagem(QStringLiteral("Data Inválida"), aviso, 1, 1);
  return true;
}
}  // namespace

bool ValidarIntervaloDatas(QLineEdit* inicio, QLineEdit* fim, bool mostrarMensagens) {
  const QString textoInicio = TextoDoEdit(inicio);
  if (textoInicio == QLatin1String("__/__/____")) return false;
  if (textoInicio.startsWith(QLatin1String("01"))) SugerirUltimoDiaMes(*fim);
  if (DataIntervaloInvalida(textoInicio, mostrarMensagens, QStringLiteral("A data inicial não é válida"))) return false;
  const QString textoFim = TextoDoEdit(fim);
  if (DataIntervaloInvalida(textoFim, mostrarMensagens, QStringLiteral("A data final não é válida"))) return false;
  if (mostrarMensagens && ConverterData(textoInicio) > ConverterData(textoFim)) {
    ExibirMensagem(QStringLiteral("Intervalo incorreto"), QStringLiteral("A data inicial é maior que a data final."), 4,
                   1);
    return false;
  }
  return true;
}
