// The short receipts of receivable instalments on the fiscal printer's
// management report (schools and gyms print their monthly fees so).
#include <QStringList>

#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/codificacao.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"

namespace {
// Line breaks as the fiscal printer takes them: line feed, then carriage
// return.
const QString QuebraFiscal = QStringLiteral("\n\r");

struct ReciboFiscal {
  QString nome, curso, vencimentos, valores, pagamento;
};

QString LinhasFiscais(int n) { return QuebraFiscal.repeated(n); }

QString TextoReciboFiscal(const ReciboFiscal& r) {
  const QStringList linhas{QStringLiteral("Aluno: ") + r.nome, QStringLiteral("Vcto :") + r.vencimentos,
                           QStringLiteral("Valor:") + r.valores, QStringLiteral("Curso: ") + r.curso,
                           QStringLiteral("Pgto : ") + r.pagamento};
  return LinhasFiscais(3) + RegCli.Cadastro[EmpresaAtual].Fantasia + LinhasFiscais(4) +
         QStringLiteral("              Recibo de Pagamento") + LinhasFiscais(5) + linhas.join(QuebraFiscal) +
         LinhasFiscais(3);
}

QString ValorReciboFiscal(const Decimal& v) {
  return QString::asprintf("%5.1f", v.ParaDouble()).replace(u'.', SeparadorDecimal);
}

// The instalments by customer name, cost centre and due date.  The cost
// centre comes through the student's class, when the gym module's tables
// are there.
ResultadoPg LerRecibosFiscais(const QString& contas) {
  QStringList codigos;
  for (const qlonglong c : CodigosRecibo(contas)) codigos << QString::number(c);
  const QString array = VetorPg(codigos);
  const bool turmas = ExisteTabela(QStringLiteral("climod")) && ExisteTabela(QStringLiteral("turma"));
  const QString curso = turmas ? QStringLiteral(
                                     "(select cencus.cencus from climod join turma on turma.cod = climod.codtur "
                                     "join cencus on cencus.cod = turma.codcencus where climod.codcli = receber.codcli "
                                     "order by climod.cod limit 1)")
                               : QStringLiteral("''::text");
  return ExecutarMeu(
      QStringLiteral("select parrec.cod, receber.codcli, parrec.datven, coalesce(cliente.fan, '') as fan, "
                     "parrec.datpag, coalesce(parrec.vlrpag, 0) + coalesce(parrec.vlrdif, 0) as valrec, "
                     "coalesce(%1, '') as cencus from parrec join receber on receber.cod = parrec.codrec "
                     "left join cliente on cliente.cod = receber.codcli where parrec.cod = any($1::bigint[]) "
                     "order by 4, 7, parrec.datven, parrec.cod")
          .arg(curso),
      {array});
}
}  // namespace

bool ImprimirReciboImpressoraFiscal() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("ImprimirReciboImpressoraFiscal"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

void ImprimirRecibosImpressoraFiscal(const QString& contas) {
  const ResultadoPg r = LerRecibosFiscais(contas);
  std::vector<ReciboFiscal> recibos;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString nome = TextoEm(r, i, 3), curso = TextoEm(r, i, 6);
    if (recibos.empty() || recibos.back().nome != nome || recibos.back().curso != curso)
      recibos.push_back({nome, curso, {}, {}, {}});
    ReciboFiscal& atual = recibos.back();
    const QDate vencimento = QDate::fromString(TextoEm(r, i, 2), Qt::ISODate);
    atual.vencimentos += QStringLiteral(" ") + vencimento.toString(QStringLiteral("dd/MM"));
    atual.valores += QStringLiteral(" ") + ValorReciboFiscal(DecimalEm(r, i, 5));
    atual.pagamento = QDate::fromString(TextoEm(r, i, 4), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
  }
  if (recibos.empty()) return;
  const auto impressora = AbrirImpressoraFiscal(PortaImpressoraFiscal);
  for (const ReciboFiscal& recibo : recibos) {
    impressora->RelatorioGerencial(CodificarCp1252(TextoReciboFiscal(recibo)));
    impressora->FecharRelatorioGerencial();
  }
}
