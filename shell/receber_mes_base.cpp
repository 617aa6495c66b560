#include "shell/receber_mes_base.h"

#include <QString>
#include <QVariant>
#include <optional>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "shell/utilitarios_menu.h"

namespace {

struct MensalidadeBase {
  int cliente = 0;
  QString nome;
  QString planoContas;
  int receberAntigo = 0;
  int categoria = 0;
  QString obs;
  Decimal valor;
  int dia = 1;
};

std::optional<QString> PerguntarNumeroMesBase(const QString& mensagem) {
  int codigo = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Gerando Mensalidades"), mensagem, QString(), 2, codigo, resposta);
  if (codigo != 1) return std::nullopt;
  return resposta;
}

std::vector<MensalidadeBase> MensalidadesDoMesBase(int mes, QDate inicio) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cliente.cod, coalesce(cliente.raz, ''), coalesce(placon.placon, ''), receber.cod, "
                     "coalesce(receber.codcat, 0), coalesce(receber.obs, ''), coalesce(parrec.vlrpag, 0), "
                     "extract(day from parrec.datven)::int "
                     "from cliente join receber on receber.codcli = cliente.cod "
                     "join parrec on parrec.codrec = receber.cod "
                     "join movplaco on movplaco.codmov = receber.cod and movplaco.tipmov = 3 "
                     "join placon on placon.cod = movplaco.codplacon and placon.codseq like '1.1.1.2%' "
                     "where (cliente.ativo is null or cliente.ativo = 1) "
                     "and extract(month from cliente.datvenprimen) = $1 and parrec.datven between $2 and $3 "
                     "order by cliente.cod, receber.cod, parrec.cod, movplaco.cod"),
      {mes, inicio, inicio.addDays(27)});
  std::vector<MensalidadeBase> lista;
  for (int i = 0; i < r.Linhas(); ++i)
    lista.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), InteiroEm(r, i, 3), InteiroEm(r, i, 4),
                     TextoEm(r, i, 5), DecimalEm(r, i, 6), InteiroEm(r, i, 7)});
  return lista;
}

bool JaTemMensalidade(int cliente, int ano) {
  return ExecutarMeu(QStringLiteral("select 1 from receber where codcli = $1 and trim(doc) = $2 and obs = 'Mensalidade'"),
                     {cliente, QString::number(ano)})
             .Linhas() > 0;
}

void RatearMensalidade(int receberAntigo, int receberNovo, Decimal valor) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codplacon, coalesce(val, 0), sum(coalesce(val, 0)) over () from movplaco "
                     "where codmov = $1 and tipmov = 3 order by cod"),
      {receberAntigo});
  for (int i = 0; i < r.Linhas(); ++i) {
    const Decimal total = DecimalEm(r, i, 2);
    const Decimal parte = total == Decimal() ? Decimal() : (DecimalEm(r, i, 1) / total).Arredondar(4);
    ExecutarMeu(QStringLiteral("insert into movplaco (codmov, codplacon, tipmov, val) values ($1, $2, 3, $3)"),
                {receberNovo, InteiroEm(r, i, 0), QVariant::fromValue((valor * Decimal(12) * parte).Arredondar(2))});
  }
}

void GravarMensalidade(const MensalidadeBase& m, Decimal valor, int mes, int ano) {
  TransacaoGuarda transacao;
  const QDate hoje = Relogio::Hoje();
  const int novo = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into receber (codcli, datemi, datlan, doc, codcat, obs) values ($1, $2, $2, $3, $4, $5) "
                                 "returning cod"),
                  {m.cliente, hoje, QString::number(ano), m.categoria, m.obs}),
      0, 0);
  int numero = 1;
  for (const QDate& vencimento : VencimentosMesBase(m.dia, mes, ano)) {
    const QDate prorrogado = vencimento < hoje.addDays(10) ? hoje.addDays(10) : vencimento;
    ExecutarMeu(QStringLiteral("insert into parrec (codrec, numpar, vlrpag, datven, datpro, valblopro, pag) "
                               "values ($1, $2, $3, $4, $5, $3, 0)"),
                {novo, QString::number(numero++), QVariant::fromValue(valor), vencimento, prorrogado});
  }
  RatearMensalidade(m.receberAntigo, novo, valor);
  transacao.Confirmar();
}

}  // namespace

std::vector<QDate> VencimentosMesBase(int dia, int mes, int ano) {
  std::vector<QDate> datas;
  const QDate primeiro(ano, mes, 1);
  for (int i = 0; i < 12; ++i) {
    const QDate inicioMes = primeiro.addMonths(i);
    datas.push_back(QDate(inicioMes.year(), inicioMes.month(), qMin(dia, inicioMes.daysInMonth())));
  }
  return datas;
}

void GerarContasaReceberpeloMsBase1Click() {
  const std::optional<QString> textoMes = PerguntarNumeroMesBase(QStringLiteral("Mês Base"));
  const std::optional<int> mes = textoMes ? std::optional<int>(ConverterInteiro(*textoMes)) : std::nullopt;
  if (!mes || *mes < 1 || *mes > 12) return;
  const std::optional<QString> indice = PerguntarNumeroMesBase(QStringLiteral("Igpm"));
  if (!indice) return;
  // The index is asked for the record only: the person types each new value.
  if (ConverterMoeda(*indice) == Decimal()) {
    ExibirMensagem(QStringLiteral("Ipgm incorreto"), QStringLiteral("Cancelando operação"), 1, 1);
    return;
  }
  const QDate hoje = Relogio::Hoje();
  const int ano = (*mes == 1 && hoje.month() == 12) ? hoje.year() + 1 : hoje.year();
  const QDate referencia(ano, *mes, 1);
  for (const MensalidadeBase& m : MensalidadesDoMesBase(*mes, referencia.addMonths(-1))) {
    if (JaTemMensalidade(m.cliente, ano)) continue;
    int codigo = 0;
    QString resposta;
    PerguntarValor(m.planoContas + QLatin1Char(' ') + QString::number(m.cliente) + QLatin1Char('=') + m.nome,
                   QStringLiteral("Novo Valor"), m.valor.Formatar(2, false), 2, codigo, resposta);
    if (codigo != 1) return;
    const Decimal valor = ArredondarValor(ConverterMoeda(resposta));
    if (valor == Decimal()) continue;
    GravarMensalidade(m, valor, *mes, ano);
  }
}
