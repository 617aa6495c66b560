// tEditFind's own checks: IsValid and the month-end offer of an interval.
#include <QLabel>
#include <QLineEdit>

#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"

namespace {
const QString Rever = QStringLiteral(", favor rever o valor digitado");
const QString SufixoInvalidoEditFind = QStringLiteral(" Inválido");
const QString Invalida = QStringLiteral(" Inválida");

// The day that a month-end check puts in the end date of an interval that
// starts on day 01: oferta is asked about, direto is put without asking.
struct FimDoMes {
  int oferta = 0;
  int direto = 0;
};

FimDoMes ConferirDia(int dia, int mes, int ano) {
  const bool trinta = mes == 4 || mes == 6 || mes == 9 || mes == 11;
  if (trinta) return dia == 31 ? FimDoMes{30, 0} : FimDoMes{};
  if (mes != 2) return mes >= 1 && mes <= 12 && dia == 30 ? FimDoMes{31, 0} : FimDoMes{};
  const int ultimo = QDate::isLeapYear(ano) ? 29 : 28;
  if (dia == 30 || dia == 31) return {0, ultimo};
  if (dia >= 28 && dia != ultimo) return {ultimo, 0};
  return {};
}
}  // namespace

void tEditFind::Recusar(const QString& mensagem, const QString& sufixo) {
  QString cabecalho = Caption();
  cabecalho.remove(u':');
  ExibirMensagem(cabecalho + sufixo, mensagem, 1, 1);
  QWidget* campo = Data() ? fDatIni : fEditCodigo;
  if (campo->isVisible() && campo->isEnabled()) SetFocus();
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

bool tEditFind::IsValid() {
  const QString codigo = fEditCodigo->text();
  if (fRequired && !Data() && codigo.isEmpty())
    Recusar(QStringLiteral("O campo ") + Caption() + QStringLiteral(" é um campo obrigatório, favor preenchê-lo"),
            SufixoInvalidoEditFind);
  if (!fTabela.isEmpty()) return fIsValid = ValidarCodigo();
  if (Data()) return fIsValid = ValidarDatas();
  return fIsValid = true;
}

bool tEditFind::ValidarCodigo() {
  const QString codigo = fEditCodigo->text();
  if (codigo.isEmpty()) return false;
  const QString descricao = fEditDescricao->text();
  if (!fRegVal) Recusar(Caption() + u' ' + codigo + u' ' + descricao + Rever, SufixoInvalidoEditFind);
  if (fTabela.compare(QLatin1String("categori"), Qt::CaseInsensitive) == 0)
    for (const QString& c : codigo.split(u','))
      if (!VerificarPermissao(QStringLiteral("Mov-") + c, QStringLiteral("CadCat")))
        Recusar(Caption() + u' ' + descricao + Rever, Invalida);
  return true;
}

bool tEditFind::ValidarDatas() {
  if (fDataInicials.isEmpty()) {
    if (fRequired)
      Recusar(QStringLiteral("O campo ") + Caption() + QStringLiteral(" é um campo obrigatório, favor preenchê-lo"),
              Invalida);
    return false;
  }
  const QString da = QStringLiteral(" da ") + Caption();
  if (!ValidarData(fDataInicials))
    Recusar(QStringLiteral("A data") + (fIntervalo ? QStringLiteral(" inicial") : QString()) + da +
                QStringLiteral(" está errada") + Rever,
            Invalida);
  if (!fIntervalo) return true;
  if (fDataFinals.isEmpty()) fDatFin->setText(fDataInicials);
  if (fDataInicials.startsWith(QLatin1String("01"))) ConferirFimDoMes();
  if (!ValidarData(fDataFinals)) Recusar(QStringLiteral("A data final") + da + QStringLiteral(" está errada") + Rever, Invalida);
  if (ConverterData(fDataInicials) > ConverterData(fDataFinals))
    Recusar(QStringLiteral("A data final") + da + QStringLiteral(" está maior que a data inicial") + Rever, Invalida);
  return true;
}

// An interval from the first of a month usually means the whole month: an
// end day that the month does not have, or one short of its last, is
// offered the month's last day (once per pair of dates); February's 30 and
// 31 become its last day without asking.
void tEditFind::ConferirFimDoMes() {
  const QString fim = fDataFinals;
  bool okDia = false, okMes = false, okAno = false;
  const int dia = fim.mid(0, 2).trimmed().toInt(&okDia);
  const int mes = fim.mid(3, 2).trimmed().toInt(&okMes);
  const int ano = fim.mid(6, 4).trimmed().toInt(&okAno);
  if (!okDia || !okMes || !okAno) return;
  const FimDoMes f = ConferirDia(dia, mes, ano);
  int novo = f.direto;
  if (f.oferta) {
    const QString par = fDataInicials + u' ' + fim;
    if (par == fUltDat) return;
    fUltDat = par;
    const QString texto = QStringLiteral("O mês de ") + RetornaNomeMes(mes, QDate()) + QStringLiteral(" tem ") +
                          QString::number(f.oferta) + QStringLiteral(" dias.|Porém o dia informado foi ") +
                          fim.mid(0, 2) + QStringLiteral(".|Deseja que o programa corrija?");
    if (ExibirMensagem(QStringLiteral("Sugestão de Data"), texto, 2, 2) == 1) novo = f.oferta;
  }
  if (novo) fDatFin->setText(QStringLiteral("%1").arg(novo, 2, 10, QLatin1Char('0')) + fim.mid(2));
}
