#include "shell/extrato_bancario.h"

#include <QFile>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "shell/aviso_comando.h"
#include "shell/utilitarios_menu.h"

namespace {

struct CodigosExtrato {
  int conta, contaAplicacao, fornecedor, categoria, planoContas, formaPagamento, tipoDespesa, tipoSaida, tipoEntrada;
};

CodigosExtrato LerCodigosExtrato() {
  const TIni ini(QStringLiteral("\\ini\\config.ini"));
  const QString s = QStringLiteral("ExtratoBancario");
  return {ini.ReadInteger(s, QStringLiteral("Conta"), 6),         ini.ReadInteger(s, QStringLiteral("ContaAplicacao"), 7),
          ini.ReadInteger(s, QStringLiteral("Fornecedor"), 1),    ini.ReadInteger(s, QStringLiteral("Categoria"), 2),
          ini.ReadInteger(s, QStringLiteral("PlanoContas"), 208), ini.ReadInteger(s, QStringLiteral("FormaPagamento"), 3),
          ini.ReadInteger(s, QStringLiteral("TipoDespesa"), 2),   ini.ReadInteger(s, QStringLiteral("TipoSaida"), 6),
          ini.ReadInteger(s, QStringLiteral("TipoEntrada"), 4)};
}

QVariant DecimalExtrato(Decimal d) { return QVariant::fromValue(d); }

// A bank entry and the account's balance moved by it; returns the entry.
int LancarContaExtrato(const LinhaExtrato& l, int conta, Decimal valor, int tipo, bool comDocumento) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into lancc (datlan, codcc, vlr, codtipcc, tem, doc) values ($1, $2, $3, $4, 1, $5) returning cod"),
      {l.data, conta, DecimalExtrato(valor), tipo, comDocumento ? QVariant(l.documento) : QVariant()});
  ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) + $2 where cod = $1"), {conta, DecimalExtrato(valor)});
  return InteiroEm(r, 0, 0);
}

bool DespesaExtrato(const QString& d) {
  static const QStringList despesas = {QStringLiteral("DEB SICOB"), QStringLiteral("TRANSF.RECURSO(E/I)"),
                                       QStringLiteral("DOC/TED INTERNET"), QStringLiteral("D AT SICOB"),
                                       QStringLiteral("DEB CES TA")};
  return despesas.contains(d);
}

void LancarDespesaExtrato(const LinhaExtrato& l, const CodigosExtrato& c) {
  if (ExecutarMeu(QStringLiteral("select 1 from pagar where doc = $1 and obs = $2 and datemi = $3"),
                  {l.documento, l.descricao, l.data})
          .Linhas() > 0)
    return;
  const int pagar = InteiroEm(
      ExecutarMeu(QStringLiteral("insert into pagar (codfor, datlan, datemi, doc, obs, codcat) values ($1, $2, $3, $4, $5, $6) "
                                 "returning cod"),
                  {c.fornecedor, Relogio::Hoje(), l.data, l.documento, l.descricao, c.categoria}),
      0, 0);
  ExecutarMeu(QStringLiteral("insert into movplaco (codmov, tipmov, codplacon, dat, val) values ($1, 2, $2, $3, $4)"),
              {pagar, c.planoContas, l.data, DecimalExtrato(l.valor)});
  const int lancamento = LancarContaExtrato(l, c.conta, -l.valor, c.tipoDespesa, false);
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, datven, vlrpag, vlrdif, numpar, codforpag, datlanpag, datpag, "
                             "pag, codlancc) values ($1, $2, $3, 0, 1, $4, $2, $2, 1, $5)"),
              {pagar, l.data, DecimalExtrato(l.valor), c.formaPagamento, lancamento});
}

// The cheque is cleared once: a second statement with it moves nothing.
void CompensarChequeExtrato(const LinhaExtrato& l, const CodigosExtrato& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update chemi set con = 1, datcon = $3 where codcc = $1 and trim(ch::text) = $2 and coalesce(con, 0) = 0"),
      {c.conta, l.documento.trimmed(), l.data});
  if (r.Afetadas() > 0)
    ExecutarMeu(QStringLiteral("update cc set sal = coalesce(sal, 0) - $2 where cod = $1"), {c.conta, DecimalExtrato(l.valor)});
}

void TransferirExtrato(const LinhaExtrato& l, const CodigosExtrato& c, bool aplicacao) {
  if (ExecutarMeu(QStringLiteral("select 1 from lancc where codcc = $1 and doc = $2 and datlan = $3"),
                  {c.conta, l.documento, l.data})
          .Linhas() > 0)
    return;
  const int sai = aplicacao ? c.conta : c.contaAplicacao;
  const int entra = aplicacao ? c.contaAplicacao : c.conta;
  LancarContaExtrato(l, sai, -l.valor, c.tipoSaida, true);
  LancarContaExtrato(l, entra, l.valor, c.tipoEntrada, true);
}

// The open instalment a bill payment settles: the earliest due within 15
// days of the statement date (due date, then code), of the supplier the
// description names, else of the statement's amount.
// The open instalment the line pays, locked: one paid meanwhile at another
// workstation is passed over instead of being paid a second time.
int ParcelaDoPagamentoExtrato(const LinhaExtrato& l) {
  QString filtro = QStringLiteral("and parpag.vlrpag = $3");
  QVariant valor = DecimalExtrato(l.valor);
  const std::pair<const char*, const char*> fornecedores[] = {
      {"PAG AGUA", "SANEPAR"}, {"PG LUZ/GAS", "COPEL"}, {"PAG FONE", "GVT"}};
  for (const auto& [descricao, fantasia] : fornecedores)
    if (l.descricao == QLatin1String(descricao)) {
      filtro = QStringLiteral("and forneced.fan = $3");
      valor = QString::fromUtf8(fantasia);
    }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select parpag.cod, parpag.codpag from parpag left join pagar on pagar.cod = parpag.codpag "
                     "left join forneced on forneced.cod = pagar.codfor "
                     "where parpag.pag = 0 and parpag.datven >= $1 and parpag.datven < $2 ") +
          filtro + QStringLiteral(" order by parpag.datven, parpag.cod limit 1 for update of parpag"),
      {l.data, l.data.addDays(15), valor});
  return r.Linhas() == 0 ? 0 : InteiroEm(r, 0, 0);
}

void PagarContaExtrato(const LinhaExtrato& l, const CodigosExtrato& c) {
  const int parcela = ParcelaDoPagamentoExtrato(l);
  if (parcela == 0) return;
  const int lancamento = LancarContaExtrato(l, c.conta, -l.valor, c.tipoDespesa, false);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update parpag set vlrdif = 0, codforpag = $2, datlanpag = $3, datpag = $3, pag = 1, codlancc = $4, "
                     "vlrpag = $5 where cod = $1 returning codpag"),
      {parcela, c.formaPagamento, l.data, lancamento, DecimalExtrato(l.valor)});
  CorrigirPlanoContasParcela(InteiroEm(r, 0, 0), 2);
}

void LancarLinhaExtrato(const LinhaExtrato& l, const CodigosExtrato& c) {
  const QString& d = l.descricao;
  if (DespesaExtrato(d)) return LancarDespesaExtrato(l, c);
  if (d == QLatin1String("CHEQ COMP")) return CompensarChequeExtrato(l, c);
  if (d == QLatin1String("APL AUTOM") || d == QLatin1String("APLICACAO")) return TransferirExtrato(l, c, true);
  if (d == QLatin1String("RESG AUTOM") || d == QLatin1String("RESGATE")) return TransferirExtrato(l, c, false);
  if (d.startsWith(QLatin1String("PAG ")) || d.startsWith(QLatin1String("PG "))) return PagarContaExtrato(l, c);
}

QStringList LinhasDoExtrato() {
  const QString caminho = ResolverCaminho(QStringLiteral("\\extrato.txt"));
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) throw EArquivo(f.errorString(), caminho);
  QString texto = Cp1252::Decodificar(f.readAll());
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (!linhas.isEmpty()) linhas.removeFirst();   // the header
  return linhas;
}

}  // namespace

bool LerLinhaExtrato(const QString& linha, LinhaExtrato& saida) {
  if (linha.size() < 2) return false;
  const QStringList campos = linha.mid(1, linha.size() - 2).split(QStringLiteral("\";\""));
  if (campos.size() < 5) return false;
  saida.data = QDate::fromString(campos[1], QStringLiteral("yyyyMMdd"));
  saida.documento = campos[2];
  saida.descricao = campos[3];
  const std::optional<Decimal> valor = Decimal::LerSimples(campos[4].trimmed());
  if (!saida.data.isValid() || !valor) return false;
  saida.valor = *valor;
  return true;
}

void ImportarExtratoTXT1Click() {
  const CodigosExtrato codigos = LerCodigosExtrato();
  const QString comando = QStringLiteral("Importar Extrato TXT");
  if (ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {codigos.conta}).Linhas() == 0) {
    // Said with where to mend it: the account the statement goes to is an
    // installation setting, and the account itself a register.
    AvisarNaoFeito(comando, QStringLiteral("Conta corrente %1 não cadastrada; o extrato não foi importado."
                                           "|Informe o código da conta em \"Conta\" da seção [ExtratoBancario] de "
                                           "ini\\config.ini (com o sistema fechado), ou cadastre a conta %1 em "
                                           "Cadastros > Conta Corrente.")
                                .arg(codigos.conta));
    return;
  }
  const QStringList linhas = LinhasDoExtrato();
  try {
    TransacaoGuarda transacao;
    int lancadas = 0;
    for (const QString& linha : linhas) {
      if (linha.trimmed().isEmpty()) continue;
      LinhaExtrato l;
      if (!LerLinhaExtrato(linha, l)) throw std::runtime_error(("Linha inválida: " + linha).toStdString());
      LancarLinhaExtrato(l, codigos);
      ++lancadas;
    }
    transacao.Confirmar();
    AvisarConcluido(comando, QStringLiteral("Extrato importado: %1 linha(s) lida(s).").arg(lancadas));
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), TextoDaFalha(e), 1, 1);
  }
}
