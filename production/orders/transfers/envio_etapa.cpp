#include "production/orders/transfers/envio_etapa.h"

#include <QPointer>
#include <algorithm>
#include <map>
#include <tuple>

#include "business/bloqueio_parcelas.h"
#include "business/envio_producao.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"

namespace {

const RecusaSobBloqueio kItemNaoInserido{QStringLiteral("Erro ao inserir itens"),
                                         QStringLiteral("Item não foi inserido na nova transferência")};
const RecusaSobBloqueio kTransferenciaAusente{QStringLiteral("Erro nos dados"),
                                            QStringLiteral("Favor re-indexar os arquivos")};

// (reference, colour, size) -> quantity.
using ChaveCelula = std::tuple<QString, QString, QString>;
using SomasCelula = std::map<ChaveCelula, Decimal>;

SomasCelula LerSomas(const QString& sql, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  SomasCelula s;
  for (int l = 0; l < r.Linhas(); ++l)
    s[{TextoEm(r, l, 0).trimmed(), TextoEm(r, l, 1).trimmed(), TextoEm(r, l, 2).trimmed()}] += DecimalEm(r, l, 3);
  return s;
}

const char* const kSomaCampos =
    "select coalesce(m.codbar, ''), coalesce(m.codpad, ''), coalesce(m.codtam, ''), sum(coalesce(i.qua, 0)) ";

// What this transfer brought in.
SomasCelula Transferido(int codTra) {
  return LerSomas(QString::fromLatin1(kSomaCampos) +
                      QStringLiteral("from itetra i left join mercador m on m.cod = i.codmer where i.codtra = $1 "
                                     "group by 1, 2, 3"),
                  {codTra});
}

// What the order already requisitioned, whatever the direction.
SomasCelula Requisitado(int codPedPro) {
  return LerSomas(QString::fromLatin1(kSomaCampos) +
                      QStringLiteral("from itereqma i join reqmat r on r.cod = i.codreqmat "
                                     "left join mercador m on m.cod = i.codmer where r.codpedpro = $1 group by 1, 2, 3"),
                  {codPedPro});
}

// What the order already sent out of the cell.
SomasCelula EnviadoDaCelula(int codPedPro, int codCel) {
  return LerSomas(QString::fromLatin1(kSomaCampos) +
                      QStringLiteral("from itetra i join transfer t on t.cod = i.codtra "
                                     "left join mercador m on m.cod = i.codmer where t.codpedpro = $1 "
                                     "and t.codcelori = $2 group by 1, 2, 3"),
                  {codPedPro, codCel});
}

int Inteiro(const Decimal& d) { return static_cast<int>(d.Arredondar(0).Bruto() / Decimal::Escala); }

Decimal QuantidadeEm(const SomasCelula& s, const ChaveCelula& c) {
  const auto it = s.find(c);
  return it == s.end() ? Decimal(0) : it->second;
}

struct Origem {
  int codPedPro = 0, codCelDes = 0, codEtaDes = 0;
};

Origem LerOrigem(int codTra, const QString& sufixo = {}) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codpedpro, 0), coalesce(codceldes, 0), coalesce(codetades, 0) from transfer "
                     "where cod = $1") + sufixo,
      {codTra});
  if (r.Linhas() == 0) throw kTransferenciaAusente;
  return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), InteiroEm(r, 0, 2)};
}

QString NomeDaCorGrade(const QString& codPad) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(padmer, '') from padmer where trim(cod) = $1"), {codPad});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

// The grid of the transfer's items: the reference of its first item, every
// size of the table, a row per colour.
GradeQuantidades GradeDosItens(int codTra) {
  GradeQuantidades g;
  g.referencia = TextoEm(ExecutarMeu(QStringLiteral("select coalesce(m.codbar, '') from itetra i left join mercador m "
                                                    "on m.cod = i.codmer where i.codtra = $1 order by i.cod limit 1"),
                                     {codTra}),
                         0, 0)
                     .trimmed();
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select trim(tam) from tamanho order by ord, tam"));
  for (int l = 0; l < t.Linhas(); ++l) g.tamanhos << TextoEm(t, l, 0);
  std::map<QString, std::vector<int>> porCor;
  for (const auto& [chave, qua] : Transferido(codTra)) {
    const auto& [ref, cor, tam] = chave;
    const int coluna = g.tamanhos.indexOf(tam);
    if (ref != g.referencia || coluna < 0) continue;
    auto& linha = porCor[cor];
    linha.resize(g.tamanhos.size());
    linha[coluna] += Inteiro(qua);
  }
  for (auto& [cor, qua] : porCor) g.linhas.push_back({cor, NomeDaCorGrade(cor), qua});
  return g;
}

void Subtrair(GradeQuantidades& g, const SomasCelula& s) {
  for (auto& linha : g.linhas)
    for (int c = 0; c < g.tamanhos.size(); ++c)
      linha.qua[c] -= Inteiro(QuantidadeEm(s, {g.referencia, linha.codPad, g.tamanhos[c]}));
}

// The variant of the cell; a refusal naming it when none exists.
int Variante(const QString& ref, const QString& cor, const QString& tam) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from mercador where trim(codbar) = $1 and coalesce(trim(codpad), '') = $2 "
                     "and coalesce(trim(codtam), '') = $3 order by cod limit 1"),
      {ref, cor, tam});
  if (r.Linhas() == 0)
    throw RecusaSobBloqueio{QStringLiteral("Produto não encontrado"),
                            QStringLiteral("Não existe produto da referência ") + ref + QStringLiteral(" na cor ") +
                                cor + QStringLiteral(" no tamanho ") + tam};
  return InteiroEm(r, 0, 0);
}

struct CelulaVariante {
  int codMer;
  Decimal qua;
};

// Every cell above 0 with its variant; all refused before anything is
// written when one has none.
std::vector<CelulaVariante> CelulasPositivas(const GradeQuantidades& g) {
  std::vector<CelulaVariante> v;
  for (const auto& linha : g.linhas)
    for (int c = 0; c < g.tamanhos.size() && c < static_cast<int>(linha.qua.size()); ++c)
      if (linha.qua[c] > 0) v.push_back({Variante(g.referencia, linha.codPad, g.tamanhos[c]), Decimal(linha.qua[c])});
  return v;
}

QList<int> ProdutosCelulas(const std::vector<CelulaVariante>& celulas) {
  QList<int> produtos;
  for (const CelulaVariante& c : celulas) produtos << c.codMer;
  return produtos;
}

void MoverEstoque(int codMer, const Decimal& qua, bool subtrair) {
  if (!BaixarEstoqueItem(QString::number(codMer), subtrair, qua, true, true)) RecusarFalhaEstoqueItem();
}

bool FalhaItem(const std::exception& e) {
  ExibirMensagem(kItemNaoInserido.titulo, kItemNaoInserido.texto + TextoDaFalha(e), 1, 1);
  return false;
}

QString NomeCentro(int cod) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(cencus, '') from cencus where cod = $1"), {cod});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

}  // namespace

bool UsaGradeQuantidades() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  return empresa.CadMer_Padrao || empresa.CadMer_Tamanho;
}

std::optional<int> ProximaOperacao(int codTra) {
  // The distinct operations of the items' products by Ord; a product
  // without operations adds the empty row, which sorts last.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct o.codopepro, p.ord from itetra i left join opeprome o on o.codmerpro = i.codmer "
                     "left join opepro p on p.cod = o.codopepro where i.codtra = $1 "
                     "order by p.ord nulls last, o.codopepro nulls last"),
      {codTra});
  if (r.Linhas() == 0) return std::nullopt;
  const int atual = LerOrigem(codTra).codEtaDes;
  int linha = r.Linhas() > 1 ? 1 : 0;
  for (int l = 0; l < r.Linhas(); ++l)
    if (!r.Nulo(l, 0) && InteiroEm(r, l, 0) == atual) linha = std::min(l + 1, r.Linhas() - 1);
  if (r.Nulo(linha, 0)) return std::nullopt;
  return InteiroEm(r, linha, 0);
}

PropostaEnvio PropostaDeEnvio(int codTra) {
  PropostaEnvio p;
  p.codCelOri = LerOrigem(codTra).codCelDes;
  p.celOri = NomeCentro(p.codCelOri);
  p.dat = Relogio::Hoje();
  p.codOpe = ProximaOperacao(codTra);
  if (!p.codOpe) return p;
  const ResultadoPg o = ExecutarMeu(
      QStringLiteral("select coalesce(opepro, '') from opepro where cod = $1"), {*p.codOpe});
  if (o.Linhas()) p.ope = TextoEm(o, 0, 0).trimmed();
  const ServicoOperacao s = ServicoDaOperacao(codTra, *p.codOpe);
  p.codCelDes = s.codCelDes;
  p.valUni = s.valUni;
  return p;
}

ServicoOperacao ServicoDaOperacao(int codTra, int codOpe) {
  ServicoOperacao s;
  if (!VerificarAcesso(QStringLiteral("CadTraPro.ValSer"), false)) return s;
  const ResultadoPg o = ExecutarMeu(QStringLiteral("select codcencus from opepro where cod = $1"), {codOpe});
  if (o.Linhas() && !o.Nulo(0, 0)) s.codCelDes = InteiroEm(o, 0, 0);
  const QString ref = GradeDosItens(codTra).referencia;
  const ResultadoPg v = ExecutarMeu(
      QStringLiteral("select valuni from opeprome where codmerpro = $1 and codopepro = $2 order by cod limit 1"),
      {RetornaMercadoriaFichaTecnica(ref), codOpe});
  if (v.Linhas() && !v.Nulo(0, 0)) s.valUni = DecimalEm(v, 0, 0);
  return s;
}

std::optional<GradeQuantidades> GradeDeEnvio(int codTra) {
  if (!UsaGradeQuantidades()) return std::nullopt;
  GradeQuantidades g = GradeDosItens(codTra);
  const Origem o = LerOrigem(codTra);
  Subtrair(g, EnviadoDaCelula(o.codPedPro, o.codCelDes));
  return g;
}

namespace {

// The new transfer's header, copied from the current one read under its lock.
int InserirTransferenciaSeguinte(int codTra, const EnvioEtapa& e, int sitDes) {
  LerOrigem(codTra, QStringLiteral(" for update"));
  return InteiroEm(
      ExecutarMeu(QStringLiteral("insert into transfer (dat, codetades, codceldes, codcelori, codpedpro, codpedsai, "
                                 "numpedcli, codcat, sitdes, sta) select $2, $3, $4, codceldes, codpedpro, codpedsai, "
                                 "numpedcli, codcat, $5, 0 from transfer where cod = $1 returning cod"),
                  {codTra, e.dat, e.codOpe ? QVariant(*e.codOpe) : QVariant(),
                   e.codCelDes ? QVariant(*e.codCelDes) : QVariant(), sitDes >= 0 ? QVariant(sitDes) : QVariant()}),
      0, 0);
}

std::vector<CelulaVariante> ItensInteiros(int codTra) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, coalesce(qua, 0) from itetra where codtra = $1 and codmer is not null order by cod"),
      {codTra});
  std::vector<CelulaVariante> v;
  for (int l = 0; l < r.Linhas(); ++l) v.push_back({InteiroEm(r, l, 0), DecimalEm(r, l, 1)});
  return v;
}

int TipoDaOperacao(std::optional<int> codOpe) {
  if (!codOpe) return -1;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(tip, 0) from opepro where cod = $1"), {*codOpe});
  return r.Linhas() ? InteiroEm(r, 0, 0) : -1;
}

}  // namespace

int EnviarParaProximaEtapa(int codTra, const EnvioEtapa& e) {
  UltimaMensagemErro.clear();
  try {
    const std::vector<CelulaVariante> itens = e.grade ? CelulasPositivas(*e.grade) : std::vector<CelulaVariante>{};
    TransacaoGuarda t;
    const int sitDes = TipoDaOperacao(e.codOpe);
    const int nova = InserirTransferenciaSeguinte(codTra, e, sitDes);
    const std::vector<CelulaVariante> enviados = e.grade ? itens : ItensInteiros(codTra);
    if (sitDes == 2) BloquearLinhasEstoque(ProdutosCelulas(enviados));
    for (const CelulaVariante& i : enviados) {
      if (sitDes == 2) MoverEstoque(i.codMer, i.qua, false);
      ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values ($1, $2, $3, $4)"),
                  {nova, i.codMer, i.qua.TextoSimples(), e.val.TextoSimples()});
    }
    t.Confirmar();
    return nova;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return 0;
  } catch (const std::exception& ex) {
    return FalhaItem(ex);
  }
}

int AcaoEnviarProximaEtapa(int codTra, const PainelEnvio& painel) {
  const std::optional<EnvioEtapa> envio = painel(PropostaDeEnvio(codTra), GradeDeEnvio(codTra));
  return envio ? EnviarParaProximaEtapa(codTra, *envio) : 0;
}

std::optional<GradeQuantidades> GradeDeRequisicao(int codTra) {
  if (!UsaGradeQuantidades()) return std::nullopt;
  GradeQuantidades g = GradeDosItens(codTra);
  Subtrair(g, Requisitado(LerOrigem(codTra).codPedPro));
  return g;
}

ConferenciaRequisicao ConferirRequisicao(int codTra, const GradeQuantidades& g) {
  const SomasCelula transferido = Transferido(codTra);
  const SomasCelula requisitado = Requisitado(LerOrigem(codTra).codPedPro);
  ConferenciaRequisicao c;
  for (const auto& linha : g.linhas)
    for (int col = 0; col < g.tamanhos.size() && col < static_cast<int>(linha.qua.size()); ++col) {
      const ChaveCelula k{g.referencia, linha.codPad, g.tamanhos[col]};
      // Every cell counts, the first requisition of a cell included.
      const int disponivel = Inteiro(QuantidadeEm(transferido, k) - QuantidadeEm(requisitado, k));
      if (linha.qua[col] > disponivel && c.recusa.isEmpty())
        c.recusa = QStringLiteral("O produto ") + g.referencia + QStringLiteral(" na cor ") + linha.codPad +
                   QStringLiteral(" no tamanho ") + g.tamanhos[col] + QStringLiteral(" tem apenas ") +
                   QString::number(disponivel) + QStringLiteral(" peças disponíveis");
      else if (linha.qua[col] < disponivel)
        c.restam = true;
    }
  return c;
}

namespace {
const QString kTituloQuantidades = QStringLiteral("Quantidades incorretas");

int InserirRequisicao(int codPedPro, std::optional<int> codCenCus) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (dat, entsai, codpedpro, codcat, codcencus) "
                                              "values ($1, 'S', $2, $3, $4) returning cod"),
                               {Relogio::Hoje(), codPedPro, CategoriaAtual ? QVariant(CategoriaAtual) : QVariant(),
                                codCenCus ? QVariant(*codCenCus) : QVariant()}),
                   0, 0);
}

Decimal CustoDaVariante(int codMer) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valcus, 0) from mercador where cod = $1"), {codMer});
  return r.Linhas() ? DecimalEm(r, 0, 0) : Decimal(0);
}
}  // namespace

ResultadoRequisicao GerarRequisicaoSaida(int codTra, std::optional<int> codCenCus,
                                         const std::optional<GradeQuantidades>& grade) {
  UltimaMensagemErro.clear();
  try {
    const std::vector<CelulaVariante> itens = grade ? CelulasPositivas(*grade) : std::vector<CelulaVariante>{};
    TransacaoGuarda t;
    const Origem o = LerOrigem(codTra, QStringLiteral(" for update"));
    // Requisitions of one order are serialised on its transfers, so the
    // pieces counted below cannot be taken by another workstation meanwhile.
    ExecutarMeu(QStringLiteral("select 1 from transfer where codpedpro = $1 for update"), {o.codPedPro});
    ConferenciaRequisicao c{};
    if (grade) c = ConferirRequisicao(codTra, *grade);
    if (!c.recusa.isEmpty()) throw RecusaSobBloqueio{kTituloQuantidades, c.recusa};
    const int cod = InserirRequisicao(o.codPedPro, codCenCus);
    BloquearLinhasEstoque(ProdutosCelulas(itens));
    for (const CelulaVariante& i : itens) {
      MoverEstoque(i.codMer, i.qua, true);
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua, val) values ($1, $2, $3, $4)"),
                  {cod, i.codMer, i.qua.TextoSimples(), CustoDaVariante(i.codMer).TextoSimples()});
    }
    t.Confirmar();
    return {cod, c.restam};
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return {};
  } catch (const std::exception& ex) {
    FalhaItem(ex);
    return {};
  }
}

namespace {
// The requisition form, reached by its registered class name.
void AbrirRequisicao(int codReqMat) {
  QPointer<TForm> f = CriarFormulario(QStringLiteral("tcadReqMat"));
  if (!f) return;
  f->setProperty("AbrirNoCodigo", QString::number(codReqMat));
  f->ShowModal();
  delete f.data();
}
}  // namespace

void AcaoRequisicaoSaida(int codTra, const PainelRequisicao& painel) {
  for (;;) {
    std::optional<GradeQuantidades> grade = GradeDeRequisicao(codTra);
    std::optional<int> codCenCus;
    for (;;) {
      if (!painel(grade, codCenCus)) return;
      if (!grade) break;
      const QString recusa = ConferirRequisicao(codTra, *grade).recusa;
      if (recusa.isEmpty()) break;
      ExibirMensagem(kTituloQuantidades, recusa, 1, 1);
    }
    const ResultadoRequisicao r = GerarRequisicaoSaida(codTra, codCenCus, grade);
    if (r.codReqMat) AbrirRequisicao(r.codReqMat);
    if (!(r.restam || !r.codReqMat)) return;
    if (ExibirMensagem(QStringLiteral("Gerando Requisições"),
                       QStringLiteral("Ainda restam peças para enviar, deseja continuar enviando"), 2, 2) != 1)
      return;
  }
}
