#include "production/orders/composition/gravacao.h"

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"
#include "production/orders/composition/composicao.h"

namespace composicao {

namespace {
const QString NaoPodeInserir = QStringLiteral("Não pode inserir!");

Recusa Mensagem(const QString& titulo, const QString& texto, int figura, Campo campo) {
  return {titulo, texto, figura, campo};
}

// The product's operation row of an operation code; 0 when it has none.
int LinhaOperacaoDoProduto(int produto, int operacao) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from opeprome where codmerpro = $1 and codopepro = $2 order by cod limit 1"),
      {produto, operacao});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

Recusa OperacaoNaoEncontrada() {
  return Mensagem(QStringLiteral("Inserindo Composição"),
                  QStringLiteral("Operação de Produção não encontrada na mercadoria"), 4, Campo::Operacao);
}

// The first variant of the reference with the size (or its upper case) or
// the colour typed.
int VarianteDigitada(const LinhaVariante& l) {
  const QString campo = l.nivel == Nivel::Tamanho ? QStringLiteral("codtam") : QStringLiteral("codpad");
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 and (") + campo +
                                        QStringLiteral(" = $2 or ") + campo +
                                        QStringLiteral(" = upper($2)) order by cod limit 1"),
                                    {l.referencia, l.valor.trimmed()});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

QString TabelaDoNivel(Nivel n) { return n == Nivel::Tamanho ? QStringLiteral("commertam") : QStringLiteral("commerpad"); }

// The variant that already holds lines of the variant's size or colour,
// else the variant itself: all lines of one size hang on one variant.
int VarianteDasLinhas(Nivel nivel, int variante) {
  const QString campo = nivel == Nivel::Tamanho ? QStringLiteral("codtam") : QStringLiteral("codpad");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.codmermas from ") + TabelaDoNivel(nivel) +
          QStringLiteral(" c join mercador m on m.cod = c.codmermas join mercador v on v.cod = $1"
                         " where m.codbar = v.codbar and m.") + campo + QStringLiteral(" = v.") + campo +
          QStringLiteral(" order by c.cod limit 1"),
      {variante});
  return r.Linhas() ? InteiroEm(r, 0, 0) : variante;
}
}  // namespace

int CodigoDaReferencia(const QString& referencia) {
  if (referencia.trimmed().isEmpty()) return 0;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 order by cod limit 1"), {referencia.trimmed()});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

std::optional<Recusa> GravarLinhaGeral(LinhaGeral& l) {
  const int insumo = CodigoDaReferencia(l.insumo);
  if (!insumo) return Recusa{{}, {}, 0, Campo::Insumo};
  int operacao = 0;
  if (!l.operacao.trimmed().isEmpty()) {
    operacao = ConverterInteiro(l.operacao);
    if (!LinhaOperacaoDoProduto(l.produto, operacao)) return OperacaoNaoEncontrada();
  }
  const double receita = ConverterReal(l.quantidade);
  const QString qua = TextoQuantidade(QuantidadePorUnidade(receita, l.quaRef));
  const QString quaRec = TextoQuantidade(receita);
  const QVariant op = operacao ? QVariant(operacao) : QVariant();
  if (l.cod)
    ExecutarMeu(QStringLiteral("update commer set codmersla = $2, qua = $3, quarec = $4, codopepromer = $5, obs = $6"
                               " where cod = $1"),
                {l.cod, insumo, qua, quaRec, op, l.obs});
  else
    l.cod = InteiroEm(ExecutarMeu(QStringLiteral("insert into commer (codmermas, codmersla, qua, quarec, codopepromer,"
                                                 " obs) values ($1, $2, $3, $4, $5, $6) returning cod"),
                                  {l.produto, insumo, qua, quaRec, op, l.obs}),
                      0, 0);
  return std::nullopt;
}

std::optional<Recusa> GravarLinhaVariante(const LinhaVariante& l) {
  const int insumo = CodigoDaReferencia(l.insumo);
  if (!insumo) return Recusa{{}, {}, 0, Campo::Insumo};
  const Decimal quantidade = ConverterMoeda(l.quantidade);
  if (quantidade <= Decimal())
    return Mensagem(NaoPodeInserir, QStringLiteral("Quantidade digitada é inválida."), 1, Campo::Quantidade);
  const int variante = VarianteDigitada(l);
  if (!variante)
    return Mensagem(NaoPodeInserir,
                    l.nivel == Nivel::Tamanho ? QStringLiteral("O tamanho informado não consta nesse produto.")
                                              : QStringLiteral("A cor informada não consta nesse produto."),
                    1, Campo::Variante);
  int operacao = 0;
  if (!l.operacao.trimmed().isEmpty()) {
    const int codigo = ConverterInteiro(l.operacao);
    const int linhaOperacao = LinhaOperacaoDoProduto(l.produto, codigo);
    if (!linhaOperacao) return OperacaoNaoEncontrada();
    // A colour line keeps the product's operation row; a size line the code.
    operacao = l.nivel == Nivel::Tamanho ? codigo : linhaOperacao;
  }
  const QString tabela = TabelaDoNivel(l.nivel);
  TransacaoGuarda transacao;
  const int dono = VarianteDasLinhas(l.nivel, variante);
  const ResultadoPg atual = ExecutarMeu(QStringLiteral("select cod, qua from ") + tabela +
                                            QStringLiteral(" where codmermas = $1 and codmersla = $2"
                                                           " order by cod limit 1 for update"),
                                        {dono, insumo});
  if (atual.Linhas()) {
    const Decimal nova = l.inserir ? DecimalEm(atual, 0, 1) + quantidade : quantidade;
    ExecutarMeu(QStringLiteral("update ") + tabela + QStringLiteral(" set qua = $2, codopepromer = $3 where cod = $1"),
                {InteiroEm(atual, 0, 0), QVariant::fromValue(nova), operacao});
  } else {
    ExecutarMeu(QStringLiteral("insert into ") + tabela +
                    QStringLiteral(" (codmermas, codmersla, qua, codopepromer) values ($1, $2, $3, $4)"),
                {dono, insumo, QVariant::fromValue(quantidade), operacao});
  }
  transacao.Confirmar();
  return std::nullopt;
}

void ExcluirLinha(TabelaLinha tabela, int cod) {
  static const char* const nomes[] = {"commer", "commertam", "commerpad"};
  ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(QLatin1String(nomes[static_cast<int>(tabela)])),
              {cod});
}

void GravarDimensoes(int codComMer, const std::vector<Dimensao>& linhas) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("delete from detcommer where codcommer = $1"), {codComMer});
  for (const Dimensao& d : linhas)
    ExecutarMeu(QStringLiteral("insert into detcommer (codcommer, qua, lar, alt, des) values ($1, $2, $3, $4, $5)"),
                {codComMer, QVariant::fromValue(d.qua), QVariant::fromValue(d.lar), QVariant::fromValue(d.alt), d.des});
  transacao.Confirmar();
}

std::vector<Dimensao> LerDimensoes(int codComMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select qua, lar, alt, des from detcommer where codcommer = $1 order by cod"), {codComMer});
  std::vector<Dimensao> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({DecimalEm(r, i, 0), DecimalEm(r, i, 1), DecimalEm(r, i, 2), TextoEm(r, i, 3)});
  return linhas;
}

std::optional<Recusa> GravarAcessorio(int produto, const QString& acessorio, const QString& quantidade) {
  const int codigo = ConverterInteiro(acessorio);
  if (!codigo || !ExecutarMeu(QStringLiteral("select 1 from acemer where cod = $1"), {codigo}).Linhas())
    return Recusa{{}, {}, 0, Campo::Acessorio};
  ExecutarMeu(QStringLiteral("insert into merace (codmer, codacemer, qua) values ($1, $2, $3)"),
              {produto, codigo, QVariant::fromValue(ConverterMoeda(quantidade))});
  return std::nullopt;
}

void ExcluirAcessorio(int produto, int codMerAce) {
  TransacaoGuarda transacao;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codacemer from merace where cod = $1 for update"), {codMerAce});
  if (r.Linhas())
    ExecutarMeu(QStringLiteral("delete from commer where codmermas = $1 and codmersla in"
                               " (select codmer from iteacemer where codacemer = $2 and pad = 1)"),
                {produto, InteiroEm(r, 0, 0)});
  ExecutarMeu(QStringLiteral("delete from merace where cod = $1"), {codMerAce});
  transacao.Confirmar();
}

std::optional<Recusa> GravarOperacao(const OperacaoDigitada& op) {
  const int operacao = ConverterInteiro(op.operacao);
  const int centro = ConverterInteiro(op.centroCusto);
  if (centro && op.porLote) {
    const ResultadoPg c = ExecutarMeu(QStringLiteral("select valhor from cencus where cod = $1"), {centro});
    if (c.Linhas() && DecimalEm(c, 0, 0) > Decimal())
      return Mensagem(NaoPodeInserir, QStringLiteral("É necessário apagar o valor hora do centro de custo."), 1,
                      Campo::CentroCusto);
  }
  Decimal tempo = LerTempoDigitado(op.tempo);
  TransacaoGuarda transacao;
  // The product's row is the lock under which two workstations cannot both
  // add the same operation.
  ExecutarMeu(QStringLiteral("select cod from mercador where cod = $1 for update"), {op.produto});
  if (!op.cod) {
    if (LinhaOperacaoDoProduto(op.produto, operacao))
      return Mensagem(NaoPodeInserir, QStringLiteral("Essa Operação de Produção já foi inserida para este produto."), 1,
                      Campo::Operacao);
    // The register's tolerance enlarges the time once, when the operation
    // joins the product; an alteration keeps the time as typed.
    const ResultadoPg t = ExecutarMeu(QStringLiteral("select pertol from opepro where cod = $1"), {operacao});
    if (t.Linhas()) tempo = AplicarTolerancia(tempo, DecimalEm(t, 0, 0));
  }
  const Decimal tem = TempoArmazenado(tempo, op.quaRef, op.porLote);
  const Decimal valUni = TempoArmazenado(ConverterMoeda(op.valor), op.quaRef, op.porLote);
  const QVariantList valores{op.cod ? op.cod : op.produto, operacao, centro ? QVariant(centro) : QVariant(),
                             QVariant::fromValue(tem), QVariant::fromValue(valUni), op.porLote ? 1 : 0, op.obs};
  if (op.cod)
    ExecutarMeu(QStringLiteral("update opeprome set codopepro = $2, codcencus = $3, tem = $4, valuni = $5,"
                               " temlot = $6, obs = $7 where cod = $1"),
                valores);
  else
    ExecutarMeu(QStringLiteral("insert into opeprome (codmerpro, codopepro, codcencus, tem, valuni, temlot, obs)"
                               " values ($1, $2, $3, $4, $5, $6, $7)"),
                valores);
  transacao.Confirmar();
  return std::nullopt;
}

void ExcluirOperacao(int cod) {
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("delete from medtem where coddetope in (select cod from detope where codopepromer = $1)"),
              {cod});
  ExecutarMeu(QStringLiteral("delete from detope where codopepromer = $1"), {cod});
  ExecutarMeu(QStringLiteral("delete from opeprome where cod = $1"), {cod});
  transacao.Confirmar();
}

}  // namespace composicao
