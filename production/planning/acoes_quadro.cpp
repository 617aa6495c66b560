#include "production/planning/acoes_quadro.h"

#include <QMap>
#include <algorithm>

#include "business/bloqueio_parcelas.h"
#include "business/envio_producao.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

QVariant OuNuloQuadro(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

std::optional<int> InteiroOpcionalQuadro(const ResultadoPg& r, int l, int c) {
  return r.Nulo(l, c) ? std::nullopt : std::optional<int>(InteiroEm(r, l, c));
}

// The order's transfers are its header: locking them serialises every
// movement of the order between workstations.
void TravarOrdemQuadro(int codPedPro) {
  ExecutarMeu(QStringLiteral("select 1 from transfer where codpedpro = $1 for update"), {codPedPro});
}

bool MesmaVariante(const PecasCelula& p, const QString& codBar, const QString& codTam, const QString& codPad) {
  return p.codBar == codBar && p.codTam == codTam && p.codPad == codPad;
}

int TipoDaOperacaoQuadro(const std::optional<int>& codOpe) {
  if (!codOpe) return 0;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(tip, 0) from opepro where cod = $1"), {*codOpe});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

QString NomeDeQuadro(const char* sql, const std::optional<int>& cod) {
  if (!cod) return {};
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(sql), {*cod});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

QString TextoCodigoQuadro(const std::optional<int>& cod) { return cod ? QString::number(*cod) : QString(); }

const RecusaSobBloqueio kSaldoMudou{QStringLiteral("Não pode enviar para próxima etapa"),
                                    QStringLiteral("As peças desta etapa mudaram desde a consulta. Consulte novamente.")};

}  // namespace

QString NomeCentroCusto(int cod) {
  return NomeDeQuadro("select coalesce(cencus, '') from cencus where cod = $1", cod);
}

void GravarPrevisaoTermino(int codPedPro, const QDate& data) {
  TransacaoGuarda t;
  // One details row per order, also when two workstations write at once.
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock(hashtext('detordpro'), $1)"), {codPedPro});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update detordpro set datpreter = $2 where codpedpro = $1 returning cod"), {codPedPro, data});
  if (r.Linhas() == 0)
    ExecutarMeu(QStringLiteral("insert into detordpro (codpedpro, datpreter) values ($1, $2)"), {codPedPro, data});
  t.Confirmar();
}

SaldoCelula LerSaldoCelula(int codPedPro, int codCel) {
  SaldoCelula s;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, trim(coalesce(m.codbar, '')), trim(coalesce(m.codtam, '')), "
                     "trim(coalesce(m.codpad, '')), trim(coalesce(p.padmer, '')), round(sum(coalesce(i.qua, 0)))::int "
                     "from itetra i join transfer t on t.cod = i.codtra join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad where t.codpedpro = $1 and t.codceldes = $2 "
                     "group by 1, 2, 3, 4, 5 order by 1"),
      {codPedPro, codCel});
  for (int l = 0; l < r.Linhas(); ++l) {
    s.linhas.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4),
                        InteiroEm(r, l, 5)});
    s.recebido += s.linhas.back().qua;
  }
  const ResultadoPg e = ExecutarMeu(
      QStringLiteral("select trim(coalesce(m.codbar, '')), trim(coalesce(m.codtam, '')), trim(coalesce(m.codpad, '')), "
                     "round(sum(coalesce(i.qua, 0)))::int from itetra i join transfer t on t.cod = i.codtra "
                     "left join mercador m on m.cod = i.codmer where t.codpedpro = $1 and t.codcelori = $2 "
                     "group by i.codmer, 1, 2, 3"),
      {codPedPro, codCel});
  for (int l = 0; l < e.Linhas(); ++l) {
    const int qua = InteiroEm(e, l, 3);
    for (PecasCelula& p : s.linhas)
      if (MesmaVariante(p, TextoEm(e, l, 0), TextoEm(e, l, 1), TextoEm(e, l, 2))) {
        p.qua -= qua;
        s.enviado += qua;
        break;
      }
  }
  // With a single group sent on, it counts whether it matched or not.
  if (e.Linhas() == 1) s.enviado = InteiroEm(e, 0, 3);
  return s;
}

GradeQuantidades GradeDoSaldo(const SaldoCelula& saldo) {
  GradeQuantidades g;
  if (!saldo.linhas.empty()) g.referencia = saldo.linhas.front().codBar;
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select trim(tam) from tamanho order by ord, tam"));
  QStringList ordem;
  for (int l = 0; l < t.Linhas(); ++l) ordem << TextoEm(t, l, 0);
  for (const PecasCelula& p : saldo.linhas)
    if (!g.tamanhos.contains(p.codTam)) g.tamanhos << p.codTam;
  // Sizes outside the size table go after the known ones.
  const auto posicao = [&](const QString& tam) {
    const int i = ordem.indexOf(tam);
    return i < 0 ? int(ordem.size()) : i;
  };
  std::stable_sort(g.tamanhos.begin(), g.tamanhos.end(),
                   [&](const QString& a, const QString& b) { return posicao(a) < posicao(b); });
  QMap<QString, GradeQuantidades::Linha> porCor;
  for (const PecasCelula& p : saldo.linhas) {
    GradeQuantidades::Linha& linha = porCor[p.codPad];
    linha.codPad = p.codPad;
    linha.pad = p.padMer;
    linha.qua.resize(g.tamanhos.size());
    linha.qua[g.tamanhos.indexOf(p.codTam)] += p.qua;
  }
  for (const GradeQuantidades::Linha& linha : porCor) g.linhas.push_back(linha);
  return g;
}

std::optional<std::vector<QuantidadeTransferencia>> DistribuirQuantidade(const SaldoCelula& saldo, int quantidade) {
  std::vector<QuantidadeTransferencia> itens;
  int falta = quantidade;
  for (const PecasCelula& p : saldo.linhas) {
    if (falta <= 0) break;
    const int parte = std::min(falta, p.qua);
    if (parte <= 0) continue;
    itens.push_back({p.codMer, Decimal(parte)});
    falta -= parte;
  }
  if (falta > 0) return std::nullopt;
  return itens;
}

std::optional<std::vector<QuantidadeTransferencia>> ItensDaGrade(const SaldoCelula& saldo,
                                                                 const GradeQuantidades& grade, QString& falta) {
  std::vector<QuantidadeTransferencia> itens;
  for (const GradeQuantidades::Linha& linha : grade.linhas)
    for (int c = 0; c < grade.tamanhos.size() && c < int(linha.qua.size()); ++c) {
      if (linha.qua[c] <= 0) continue;
      const auto p = std::find_if(saldo.linhas.begin(), saldo.linhas.end(), [&](const PecasCelula& v) {
        return MesmaVariante(v, grade.referencia, grade.tamanhos[c], linha.codPad);
      });
      if (p == saldo.linhas.end()) {
        falta = grade.referencia + u' ' + linha.codPad + u' ' + grade.tamanhos[c];
        return std::nullopt;
      }
      itens.push_back({p->codMer, Decimal(linha.qua[c])});
    }
  return itens;
}

std::vector<OperacaoReferencia> OperacoesDaReferencia(const QString& codBar) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select o.codopepro, o.codcencus, coalesce(o.tem::text, ''), coalesce(p.tip, 0) from mercador m "
                     "join opeprome o on o.codmerpro = m.cod left join opepro p on p.cod = o.codopepro "
                     "where m.codbar = $1 and o.codopepro is not null order by p.ord, o.cod"),
      {codBar});
  std::vector<OperacaoReferencia> v;
  for (int l = 0; l < r.Linhas(); ++l)
    v.push_back({InteiroEm(r, l, 0), InteiroOpcionalQuadro(r, l, 1), TextoEm(r, l, 2).trimmed(), InteiroEm(r, l, 3)});
  return v;
}

DestinoEnvio ProximaOperacaoQuadro(const std::vector<OperacaoReferencia>& operacoes, int atual, int tipAtual) {
  auto achada = std::find_if(operacoes.begin(), operacoes.end(),
                             [atual](const OperacaoReferencia& o) { return o.codOpePro == atual; });
  if (achada == operacoes.end()) {
    if (tipAtual != 2 || operacoes.empty()) return {DestinoEnvio::SemCadastro, {}};
    achada = operacoes.begin();
  }
  if (std::next(achada) == operacoes.end()) return {DestinoEnvio::Ultima, {}};
  return {DestinoEnvio::Seguinte, *std::next(achada)};
}

std::optional<Decimal> ValorDaOperacao(const QString& codBar, int codOpePro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select valuni from opeprome where codmerpro = $1 and codopepro = $2 order by cod limit 1"),
      {RetornaMercadoriaFichaTecnica(codBar), codOpePro});
  if (r.Linhas() == 0 || r.Nulo(0, 0)) return std::nullopt;
  return DecimalEm(r, 0, 0);
}

void ConcluirOrdemQuadro(int codPedPro) {
  ExecutarMeu(QStringLiteral("update transfer set sta = 3 where codpedpro = $1"), {codPedPro});
}

namespace {

int InserirTransferenciaQuadro(const EnvioQuadro& e, int sitDes) {
  return InteiroEm(
      ExecutarMeu(QStringLiteral("insert into transfer (dat, codetades, codceldes, codcelori, codpedpro, codpedsai, "
                                 "sitdes, sta, codcat) values ($1, $2, $3, $4, $5, $6, $7, 0, $8) returning cod"),
                  {e.dat, OuNuloQuadro(e.codEtaDes), OuNuloQuadro(e.codCelDes), e.codCelOri, e.codPedPro, OuNuloQuadro(e.codPedSai),
                   sitDes, CategoriaAtual ? QVariant(CategoriaAtual) : QVariant()}),
      0, 0);
}

// The products of the first column of rows read (a null one is left out).
QList<int> ProdutosQuadro(const ResultadoPg& itens) {
  QList<int> produtos;
  for (int l = 0; l < itens.Linhas(); ++l)
    if (!itens.Nulo(l, 0)) produtos << InteiroEm(itens, l, 0);
  return produtos;
}

// Every item within what the cell still holds, read again under the lock.
void ConferirSaldoQuadro(const EnvioQuadro& e) {
  const SaldoCelula s = LerSaldoCelula(e.codPedPro, e.codCelOri);
  QMap<int, Decimal> pedido;
  for (const QuantidadeTransferencia& i : e.itens) pedido[i.codMer] = pedido.value(i.codMer) + i.qua;
  for (auto it = pedido.cbegin(); it != pedido.cend(); ++it) {
    const auto p = std::find_if(s.linhas.begin(), s.linhas.end(),
                                [&](const PecasCelula& v) { return v.codMer == it.key(); });
    if (p == s.linhas.end() || Decimal(p->qua) < it.value()) throw kSaldoMudou;
  }
}

}  // namespace

ResultadoEnvioQuadro GravarEnvioQuadro(const EnvioQuadro& e) {
  ResultadoEnvioQuadro r;
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    TravarOrdemQuadro(e.codPedPro);
    ConferirSaldoQuadro(e);
    r.sitDes = TipoDaOperacaoQuadro(e.codEtaDes);
    r.codTra = InserirTransferenciaQuadro(e, r.sitDes);
    if (r.sitDes == 2) {
      QList<int> produtos;
      for (const QuantidadeTransferencia& i : e.itens) produtos << i.codMer;
      BloquearLinhasEstoque(produtos);
    }
    for (const QuantidadeTransferencia& i : e.itens) {
      if (r.sitDes == 2 && !BaixarEstoqueItem(QString::number(i.codMer), false, i.qua, true, true))
        RecusarFalhaEstoqueItem();
      ExecutarMeu(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values ($1, $2, $3, $4)"),
                  {r.codTra, i.codMer, i.qua.TextoSimples(), e.val.TextoSimples()});
      r.enviado += int(i.qua.Arredondar(0).Bruto() / Decimal::Escala);
    }
    r.concluida = r.sitDes == 2 && e.saldoOperacao - r.enviado == 0;
    if (r.concluida) ConcluirOrdemQuadro(e.codPedPro);
    t.Confirmar();
    return r;
  } catch (const RecusaSobBloqueio& recusa) {
    MostrarRecusaSobBloqueio(recusa);
  } catch (const std::exception& ex) {
    ExibirMensagem(QStringLiteral("Erro ao inserir itens"),
                   QStringLiteral("Item não foi inserido na nova transferência") + TextoDaFalha(ex), 1, 1);
  }
  return {};
}

std::optional<UltimoMovimento> LerUltimoMovimento(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(sitdes, 0), dat, codetades, codcelori, codceldes from transfer "
                     "where codpedpro = $1 order by cod desc limit 1"),
      {codPedPro});
  if (r.Linhas() == 0) return std::nullopt;
  UltimoMovimento m;
  m.codTra = InteiroEm(r, 0, 0), m.codPedPro = codPedPro, m.sitDes = InteiroEm(r, 0, 1);
  m.dat = QDate::fromString(TextoEm(r, 0, 2), Qt::ISODate);
  m.codEtaDes = InteiroOpcionalQuadro(r, 0, 3), m.codCelOri = InteiroOpcionalQuadro(r, 0, 4), m.codCelDes = InteiroOpcionalQuadro(r, 0, 5);
  m.etapa = NomeDeQuadro("select coalesce(opepro, '') from opepro where cod = $1", m.codEtaDes);
  m.origem = m.codCelOri ? NomeCentroCusto(*m.codCelOri) : QString();
  m.destino = m.codCelDes ? NomeCentroCusto(*m.codCelDes) : QString();
  return m;
}

QString TextoEstorno(const UltimoMovimento& m) {
  return QStringLiteral("OP: ") + QString::number(m.codPedPro) + QStringLiteral("|Data: ") +
         m.dat.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("|Etapa: ") + TextoCodigoQuadro(m.codEtaDes) +
         QStringLiteral(" - ") + m.etapa + QStringLiteral("|Origem: ") + TextoCodigoQuadro(m.codCelOri) +
         QStringLiteral(" - ") + m.origem + QStringLiteral("|Destino: ") + TextoCodigoQuadro(m.codCelDes) +
         QStringLiteral(" - ") + m.destino;
}

ResultadoEstorno EstornarMovimento(const UltimoMovimento& m) {
  ResultadoEstorno r;
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    TravarOrdemQuadro(m.codPedPro);
    const ResultadoPg u = ExecutarMeu(
        QStringLiteral("select cod, coalesce(pag, 0), coalesce(sitdes, 0) from transfer where codpedpro = $1 "
                       "order by cod desc limit 1"),
        {m.codPedPro});
    if (u.Linhas() == 0 || InteiroEm(u, 0, 0) != m.codTra)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Estornar"),
                              QStringLiteral("A ordem foi movimentada por outro usuário. Consulte novamente.")};
    // A paid transfer stands under its payable: deleting it would lose the payment's origin.
    if (InteiroEm(u, 0, 1) == 1)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Estornar"),
                              QStringLiteral("Esta transferência já foi paga e não pode ser estornada.")};
    const int sitDes = InteiroEm(u, 0, 2);
    const ResultadoPg itens = ExecutarMeu(
        QStringLiteral("select codmer, coalesce(qua, 0) from itetra where codtra = $1 order by cod"), {m.codTra});
    if (sitDes == 2) BloquearLinhasEstoque(ProdutosQuadro(itens));
    for (int l = 0; l < itens.Linhas(); ++l) {
      const Decimal qua = DecimalEm(itens, l, 1);
      if (sitDes == 2 && !itens.Nulo(l, 0) &&
          !BaixarEstoqueItem(QString::number(InteiroEm(itens, l, 0)), true, qua, true, true))
        RecusarFalhaEstoqueItem();
      r.pecas += int(qua.Arredondar(0).Bruto() / Decimal::Escala);
    }
    ExecutarMeu(QStringLiteral("delete from itetra where codtra = $1"), {m.codTra});
    if (sitDes == 2) ExecutarMeu(QStringLiteral("update transfer set sta = 0 where codpedpro = $1"), {m.codPedPro});
    ExecutarMeu(QStringLiteral("delete from transfer where cod = $1"), {m.codTra});
    t.Confirmar();
    r.ok = true;
  } catch (const RecusaSobBloqueio& recusa) {
    MostrarRecusaSobBloqueio(recusa);
  } catch (const std::exception& ex) {
    ExibirMensagem(QStringLiteral("Erro ao Estornar"), TextoDaFalha(ex), 1, 1);
  }
  return r;
}

bool ExcluirOrdemProducaoQuadro(int codPedPro) {
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    TravarOrdemQuadro(codPedPro);
    const ResultadoPg e = ExecutarMeu(
        QStringLiteral("select count(*) filter (where coalesce(pag, 0) = 1), count(*) filter (where sta = 3) "
                       "from transfer where codpedpro = $1"),
        {codPedPro});
    if (InteiroEm(e, 0, 0) > 0)
      throw RecusaSobBloqueio{QStringLiteral("Excluindo OP"),
                              QStringLiteral("A ordem tem transferência paga e não pode ser excluída.")};
    if (InteiroEm(e, 0, 1) > 0)
      throw RecusaSobBloqueio{QStringLiteral("Excluindo OP"),
                              QStringLiteral("A ordem está concluída e não pode ser excluída.")};
    const ResultadoPg itens = ExecutarMeu(
        QStringLiteral("select i.codmer, coalesce(i.qua, 0) from itetra i join transfer t on t.cod = i.codtra "
                       "where t.codpedpro = $1 and t.sitdes = 2 and i.codmer is not null order by i.cod"),
        {codPedPro});
    BloquearLinhasEstoque(ProdutosQuadro(itens));
    for (int l = 0; l < itens.Linhas(); ++l)
      if (!BaixarEstoqueItem(QString::number(InteiroEm(itens, l, 0)), true, DecimalEm(itens, l, 1), true, true))
        RecusarFalhaEstoqueItem();
    ExecutarMeu(QStringLiteral("delete from itetra where codtra in (select cod from transfer where codpedpro = $1)"),
                {codPedPro});
    ExecutarMeu(QStringLiteral("delete from transfer where codpedpro = $1"), {codPedPro});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& recusa) {
    return MostrarRecusaSobBloqueio(recusa);
  } catch (const std::exception& ex) {
    ExibirMensagem(QStringLiteral("Erro ao Excluir"), TextoDaFalha(ex), 1, 1);
    return false;
  }
}
