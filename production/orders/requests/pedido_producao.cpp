#include "production/orders/requests/pedido_producao.h"

#include <functional>

#include "business/bloqueio_parcelas.h"
#include "business/estoque.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/separadores.h"

namespace {

const QString ConcluidaTitulo = QStringLiteral("Produção Concluída");
const QString ConcluidaTexto = QStringLiteral("Não pode alterar");
const QString ComposicaoNaoEncontrada = QStringLiteral("Composição não encontrada|Tente novamente após reindexar");

// A question with "Sim" and "Não"; only "Sim" goes on.
bool Confirmar(const QString& titulo, const QString& texto) { return ExibirMensagem(titulo, texto, 2, 3) == 1; }

bool Recusar(const QString& titulo, const QString& texto) {
  ExibirMensagem(titulo, texto, 1, 1);
  return false;
}

// What a failure of the database says: its heading, the text before the
// error's own, and an optional second message once the first was read.
struct AvisoFalha {
  QString titulo = QStringLiteral("Erro Desconhecido");
  QString prefixo;
  QString tituloDepois, textoDepois;
};

// Runs passos in one transaction; a refusal or a failure is told after the
// rollback.
bool NaTransacao(const std::function<void()>& passos, const AvisoFalha& aviso = {}) {
  try {
    TransacaoGuarda t;
    passos();
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return Recusar(r.titulo, r.texto);
  } catch (const std::exception& e) {
    Recusar(aviso.titulo, aviso.prefixo + TextoDaFalha(e));
    if (!aviso.tituloDepois.isEmpty()) Recusar(aviso.tituloDepois, aviso.textoDepois);
    return false;
  }
}

std::optional<Decimal> DecimalOpcional(const ResultadoPg& r, int l, int c) {
  if (r.Nulo(l, c)) return std::nullopt;
  return DecimalEm(r, l, c);
}

QVariant ParaParametro(const std::optional<Decimal>& v) { return v ? QVariant(v->TextoSimples()) : QVariant(); }

// The request's row locked; its situation (a vanished request is refused).
int SituacaoSobBloqueio(int codPedPro) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(sit, 0) from pedpro where cod = $1 for update"), {codPedPro});
  if (r.Linhas() == 0)
    throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Pedido de Produção não encontrado")};
  return InteiroEm(r, 0, 0);
}

void ExigirEditavelSobBloqueio(int codPedPro) {
  if (SituacaoSobBloqueio(codPedPro) == SituacaoPedido::Concluido)
    throw RecusaSobBloqueio{ConcluidaTitulo, ConcluidaTexto};
}

const char* const SelecaoLinhas =
    "select c.cod, c.codmersla, coalesce(c.niv, 0), case when s.cod is null then -1 else coalesce(s.tip, 0) end, "
    "coalesce(m.codbar, ''), "
    "coalesce(m.mer, ''), coalesce(m.uni, ''), coalesce(e.etapromer, ''), c.quapre, c.quarea, c.quaprepro, "
    "c.quareapro, coalesce(c.valcuscal, 0) "
    "from commerpr c left join mercador m on m.cod = c.codmersla left join secmer s on s.cod = m.codsecmer "
    "left join etaprome e on e.cod = c.codetapromer ";

LinhaPedido LerLinha(const ResultadoPg& r, int l) {
  LinhaPedido x;
  x.cod = InteiroEm(r, l, 0);
  x.codMerSla = InteiroEm(r, l, 1);
  x.niv = InteiroEm(r, l, 2);
  x.tipSecao = InteiroEm(r, l, 3);
  x.codBar = TextoEm(r, l, 4);
  x.mer = TextoEm(r, l, 5);
  x.uni = TextoEm(r, l, 6);
  x.etapa = TextoEm(r, l, 7);
  x.quaPre = DecimalOpcional(r, l, 8);
  x.quaRea = DecimalOpcional(r, l, 9);
  x.quaPrePro = DecimalOpcional(r, l, 10);
  x.quaReaPro = DecimalOpcional(r, l, 11);
  x.valCusCal = DecimalEm(r, l, 12);
  return x;
}

// The lines under pai, each followed by its own, one level deeper.
void AcrescentarFilhos(const LinhaPedido& pai, const Decimal& aplicada, std::vector<LinhaPedido>& saida) {
  const ResultadoPg r = ExecutarMeu(QLatin1String(SelecaoLinhas) +
                                        QStringLiteral("where c.codmermas = $1 and c.niv <> -1 order by c.cod"),
                                    {pai.cod});
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaPedido x = LerLinha(r, l);
    x.profundidade = pai.profundidade + 1;
    x.producaoAplicada = aplicada;
    saida.push_back(x);
    AcrescentarFilhos(x, aplicada * x.quaPre.value_or(Decimal()), saida);
  }
}

// The lines directly under a line: code and whether consumed.
struct Filho {
  int cod;
  bool baixado;
};
std::vector<Filho> FilhosDe(int codLinha) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, quarea is not null from commerpr where codmermas = $1 and niv <> -1 order by cod"),
      {codLinha});
  std::vector<Filho> f;
  for (int l = 0; l < r.Linhas(); ++l) f.push_back({InteiroEm(r, l, 0), TextoEm(r, l, 1) == QLatin1String("t")});
  return f;
}

// Every line under codLinha, at any depth, with its consumption.
void ColetarDescendentes(int codLinha, std::vector<Filho>& saida) {
  for (const Filho& f : FilhosDe(codLinha)) {
    saida.push_back(f);
    ColetarDescendentes(f.cod, saida);
  }
}

// The line's row locked: product, QuaRea, QuaReaPro.
struct LinhaBloqueada {
  int codMerSla = 0;
  int niv = 0;
  std::optional<Decimal> quaRea, quaReaPro;
};
std::optional<LinhaBloqueada> BloquearLinha(int codLinha) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codmersla, 0), coalesce(niv, 0), quarea, quareapro from commerpr where cod = $1 "
                     "for update"),
      {codLinha});
  if (r.Linhas() == 0) return std::nullopt;
  return LinhaBloqueada{InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), DecimalOpcional(r, 0, 2), DecimalOpcional(r, 0, 3)};
}

void MoverEstoque(int codMer, bool subtrair, const Decimal& quantidade) {
  if (quantidade == Decimal()) return;
  if (!BaixarEstoqueItem(QString::number(codMer), subtrair, quantidade, true, true)) RecusarFalhaEstoqueItem();
}

bool ExisteMercadoria(int codMer) {
  return ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {codMer}).Linhas() > 0;
}

// Before a line is consumed, the lines under it decide.  Inputs none of
// which were consumed are taken from stock with it: deleted.  Some consumed
// and some not is refused, and so is a line whose inputs were consumed
// while its quantity really produced is not given.
void DecidirPelosFilhos(int codLinha, const LinhaBloqueada& linha) {
  const std::vector<Filho> filhos = FilhosDe(codLinha);
  if (filhos.empty()) return;
  int baixados = 0;
  for (const Filho& f : filhos) baixados += f.baixado ? 1 : 0;
  if (baixados == 0) {
    for (const Filho& f : filhos)
      if (ExecutarMeu(QStringLiteral("delete from commerpr where cod = $1"), {f.cod}).Afetadas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao localizar composicao"), QStringLiteral("Baixa cancelada")};
    return;
  }
  if (baixados < static_cast<int>(filhos.size()))
    throw RecusaSobBloqueio{QStringLiteral("Erro ao baixar"),
                            QStringLiteral("O item selecionado possui composições que|não foram baixadas ainda.|"
                                           "É necessário baixar todas.")};
  if (!linha.quaReaPro)
    throw RecusaSobBloqueio{QStringLiteral("Erro ao Baixar"),
                            QStringLiteral("A quantidade realmente produzida não foi informada")};
}

}  // namespace

QString TextoSituacaoPedido(int sit) {
  switch (sit) {
    case SituacaoPedido::AIniciar: return QStringLiteral("a iniciar");
    case SituacaoPedido::Iniciado: return QStringLiteral("iniciado");
    case SituacaoPedido::Concluido: return QStringLiteral("concluído");
    default: return {};
  }
}

bool TipoProduzido(int tipSecao) { return tipSecao == 0 || tipSecao == 6 || tipSecao == 10; }

std::optional<Decimal> LerQuantidadeDigitada(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  return SeparadorDecimalAtual() == QLatin1String(",") ? Decimal::Ler(t) : Decimal::LerSimples(t);
}

std::vector<LinhaPedido> ArvorePedido(int codPedPro) {
  std::vector<LinhaPedido> arvore;
  const ResultadoPg r = ExecutarMeu(
      QLatin1String(SelecaoLinhas) + QStringLiteral("where c.codmermas = $1 and c.niv = -1 order by c.cod"),
      {codPedPro});
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaPedido produto = LerLinha(r, l);
    arvore.push_back(produto);
    AcrescentarFilhos(produto, produto.quaPrePro.value_or(Decimal()), arvore);
  }
  return arvore;
}

std::vector<LinhaPedido> SubarvoreDe(const std::vector<LinhaPedido>& arvore, int cod) {
  std::vector<LinhaPedido> sub;
  for (size_t i = 0; i < arvore.size(); ++i) {
    if (arvore[i].cod != cod) continue;
    for (size_t j = i + 1; j < arvore.size() && arvore[j].profundidade > arvore[i].profundidade; ++j)
      sub.push_back(arvore[j]);
    break;
  }
  return sub;
}

int SituacaoDoPedido(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(sit, 0) from pedpro where cod = $1"), {codPedPro});
  return r.Linhas() == 0 ? -1 : InteiroEm(r, 0, 0);
}

bool PedidoEditavel(int codPedPro) {
  if (SituacaoDoPedido(codPedPro) != SituacaoPedido::Concluido) return true;
  return Recusar(ConcluidaTitulo, ConcluidaTexto);
}

bool IniciarProducao(int codPedPro) {
  return NaTransacao([&] {
    ExigirEditavelSobBloqueio(codPedPro);
    ExecutarMeu(QStringLiteral("update pedpro set sit = 1 where cod = $1"), {codPedPro});
  });
}

bool ConcluirProducao(int codPedPro) {
  // Checked before the question, then again under the request's lock.
  const auto conferir = [codPedPro] {
    if (SituacaoDoPedido(codPedPro) != SituacaoPedido::Iniciado)
      throw RecusaSobBloqueio{QStringLiteral("Não pode concluir"), QStringLiteral("Produção não iniciada")};
    if (ExecutarMeu(QStringLiteral("select 1 from commerpr where codmermas = $1 and niv = -1 and quareapro is null"),
                    {codPedPro})
            .Linhas() > 0)
      throw RecusaSobBloqueio{QStringLiteral("Não pode Concluir"),
                              QStringLiteral("Existem mercadorias sem produção real informada")};
  };
  try {
    conferir();
  } catch (const RecusaSobBloqueio& r) {
    return Recusar(r.titulo, r.texto);
  }
  if (!Confirmar(QStringLiteral("Concluir Produção"), QStringLiteral("Continuar?"))) return false;
  const bool ok = NaTransacao(
      [&] {
        SituacaoSobBloqueio(codPedPro);
        conferir();
        ExecutarMeu(QStringLiteral("update pedpro set sit = 2 where cod = $1"), {codPedPro});
      },
      {QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível setar pedido como Baixado.||Mensagem:|"),
       QStringLiteral("Erro ao Baixar"), QStringLiteral("Pedido não foi baixado")});
  return ok;
}

bool EstornarConclusaoProducao(int codPedPro) {
  if (SituacaoDoPedido(codPedPro) != SituacaoPedido::Concluido)
    return Recusar(QStringLiteral("Não pode Estornar"), QStringLiteral("Produção não concluída"));
  if (!Confirmar(QStringLiteral("Estornar Concluir Produção"), QStringLiteral("Continuar?"))) return false;
  return NaTransacao(
      [&] {
        if (SituacaoSobBloqueio(codPedPro) != SituacaoPedido::Concluido)
          throw RecusaSobBloqueio{QStringLiteral("Não pode Estornar"), QStringLiteral("Produção não concluída")};
        ExecutarMeu(QStringLiteral("update pedpro set sit = 1 where cod = $1"), {codPedPro});
      },
      {QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível setar pedido como não Baixado.||Mensagem:|"),
       QStringLiteral("Erro ao Estornar"), QStringLiteral("Pedido não foi estornado")});
}

QString InserirMercadoriasPedido(int codPedPro, const std::vector<VariantePedido>& variantes, const Decimal& custo) {
  QStringList erros;
  for (const VariantePedido& v : variantes) {
    if (v.quantidade <= Decimal()) continue;
    const QString erro = InserirItemProducao(codPedPro, v.codMer, v.quantidade, custo);
    if (!erro.isEmpty()) erros << erro;
  }
  return erros.join(u'\n');
}

bool InserirComposicaoPedido(int codPedPro, int codPai, int codMer, const Decimal& quantidade,
                             std::optional<int> codEtapa) {
  return NaTransacao(
      [&] {
        ExigirEditavelSobBloqueio(codPedPro);
        const ResultadoPg pai = ExecutarMeu(
            QStringLiteral("select coalesce(c.niv, 0), coalesce(s.tip, -1) from commerpr c left join mercador m on "
                           "m.cod = c.codmersla left join secmer s on s.cod = m.codsecmer where c.cod = $1 for update "
                           "of c"),
            {codPai});
        if (pai.Linhas() == 0 || !TipoProduzido(InteiroEm(pai, 0, 1)))
          throw RecusaSobBloqueio{QStringLiteral("Não pode inserir"),
                                  QStringLiteral("Selecione uma mercadoria produzida")};
        ExecutarMeu(QStringLiteral("insert into commerpr (codmermas, codmersla, niv, quapre, valcuscal, codetapromer) "
                                   "select $1, m.cod, $2, $3, m.valcuscal, $4 from mercador m where m.cod = $5"),
                    {codPai, InteiroEm(pai, 0, 0) + 1, quantidade.TextoSimples(),
                     codEtapa ? QVariant(*codEtapa) : QVariant(), codMer});
      },
      {QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:")});
}

bool ExcluirLinhaPedido(int codPedPro, int codLinha) {
  if (!PedidoEditavel(codPedPro)) return false;
  if (!Confirmar(QStringLiteral("Excluindo"), QStringLiteral("Confirma Exclusão?"))) return false;
  return NaTransacao([&] {
    ExigirEditavelSobBloqueio(codPedPro);
    const std::optional<LinhaBloqueada> linha = BloquearLinha(codLinha);
    if (!linha) throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    std::vector<Filho> descendentes;
    ColetarDescendentes(codLinha, descendentes);
    for (const Filho& f : descendentes)
      if (f.baixado)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Existem Insumos já baixados")};
    if (linha->quaRea)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("O Insumo já foi baixado")};
    for (const Filho& f : descendentes)
      if (ExecutarMeu(QStringLiteral("delete from commerpr where cod = $1"), {f.cod}).Afetadas() == 0)
        throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    if (ExecutarMeu(QStringLiteral("delete from commerpr where cod = $1"), {codLinha}).Afetadas() == 0)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Excluir"),
                              linha->niv == -1 ? QStringLiteral("Mercadoria Principal não encontrada")
                                                          : QStringLiteral("Mercadoria Secundaria não encontrada")};
  });
}

ResultadoBaixa BaixarInsumo(int codPedPro, int codLinha, int codMer, const QString& quantidade) {
  const std::optional<Decimal> qua = LerQuantidadeDigitada(quantidade);
  if (!qua) {
    Recusar(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Valor incorreto"));
    return ResultadoBaixa::ValorIncorreto;
  }
  // Removing the unconsumed inputs and consuming the line go together: a
  // failed consumption keeps the inputs.
  const bool ok = NaTransacao([&] {
    if (SituacaoSobBloqueio(codPedPro) != SituacaoPedido::Iniciado)
      throw RecusaSobBloqueio{QStringLiteral("Não pode baixar"), QStringLiteral("Produção não iniciada")};
    const std::optional<LinhaBloqueada> linha = BloquearLinha(codLinha);
    if (!linha) throw RecusaSobBloqueio{QStringLiteral("Erro ao Baixar"), ComposicaoNaoEncontrada};
    if (linha->quaRea)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Baixar"), QStringLiteral("O Insumo já foi baixado")};
    DecidirPelosFilhos(codLinha, *linha);
    ExecutarMeu(QStringLiteral("update commerpr set quarea = $1 where cod = $2"), {qua->TextoSimples(), codLinha});
    MoverEstoque(codMer, true, *qua);
  });
  return ok ? ResultadoBaixa::Feita : ResultadoBaixa::Recusada;
}

bool EstornarBaixaInsumo(int codPedPro, int codLinha) {
  if (!PedidoEditavel(codPedPro)) return false;
  const std::optional<LinhaBloqueada> antes = [&] {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select quarea from commerpr where cod = $1"), {codLinha});
    return r.Linhas() == 0 ? std::optional<LinhaBloqueada>() : LinhaBloqueada{0, 0, DecimalOpcional(r, 0, 0), {}};
  }();
  if (!antes || !antes->quaRea) return Recusar(QStringLiteral("Não pode Estornar"), QStringLiteral("Item não baixado"));
  if (!Confirmar(QStringLiteral("Estornando"), QStringLiteral("Confirma estorno na baixa do Insumo"))) return false;
  return NaTransacao([&] {
    ExigirEditavelSobBloqueio(codPedPro);
    const std::optional<LinhaBloqueada> linha = BloquearLinha(codLinha);
    if (!linha) throw RecusaSobBloqueio{QStringLiteral("Erro ao Baixar"), ComposicaoNaoEncontrada};
    if (!linha->quaRea) throw RecusaSobBloqueio{QStringLiteral("Não pode Estornar"), QStringLiteral("Item não baixado")};
    if (!ExisteMercadoria(linha->codMerSla))
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Baixar"), QStringLiteral("Insumo não encontrado")};
    MoverEstoque(linha->codMerSla, false, *linha->quaRea);
    ExecutarMeu(QStringLiteral("update commerpr set quarea = null where cod = $1"), {codLinha});
  });
}

bool PodeInformarProducao(int codLinha) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select quarea is not null from commerpr where cod = $1"), {codLinha});
  if (r.Linhas() == 0)
    return Recusar(QStringLiteral("Erro Informar valor produzido"),
                   QStringLiteral("Item não encontrado.|Tente novamente após ReIndexar"));
  if (TextoEm(r, 0, 0) == QLatin1String("t"))
    return Recusar(QStringLiteral("Item já utilizado"),
                   QStringLiteral("Não pode alterar quantidades produzidas|para itens ja utilizados"));
  const std::vector<Filho> filhos = FilhosDe(codLinha);
  if (filhos.empty()) return Recusar(QStringLiteral("Item sem composição"), QStringLiteral("Não pode informar produção"));
  for (const Filho& f : filhos)
    if (!f.baixado)
      return Recusar(QStringLiteral("Erro Informar valor produzido"),
                     QStringLiteral("Existem composições que não foram baixadas"));
  return true;
}

bool InformarProducao(int codLinha, const QString& prevista, const QString& real) {
  const std::optional<Decimal> pre = LerQuantidadeDigitada(prevista), rea = LerQuantidadeDigitada(real);
  if ((!pre && !prevista.trimmed().isEmpty()) || (!rea && !real.trimmed().isEmpty()))
    return Recusar(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Valor incorreto"));
  return NaTransacao([&] {
    const std::optional<LinhaBloqueada> linha = BloquearLinha(codLinha);
    if (!linha)
      throw RecusaSobBloqueio{QStringLiteral("Erro Informar valor produzido"),
                              QStringLiteral("Item não encontrado.|Tente novamente após ReIndexar")};
    if (linha->quaRea)
      throw RecusaSobBloqueio{QStringLiteral("Item já utilizado"),
                              QStringLiteral("Não pode alterar quantidades produzidas|para itens ja utilizados")};
    if (!ExisteMercadoria(linha->codMerSla))
      throw RecusaSobBloqueio{QStringLiteral("Mercadoria não encontrada"), QStringLiteral("Tentar novamente após ReIndexar")};
    ExecutarMeu(QStringLiteral("update commerpr set quaprepro = $1, quareapro = $2 where cod = $3"),
                {ParaParametro(pre), ParaParametro(rea), codLinha});
    const Decimal diferenca = rea.value_or(Decimal()) - linha->quaReaPro.value_or(Decimal());
    MoverEstoque(linha->codMerSla, diferenca < Decimal(), diferenca < Decimal() ? -diferenca : diferenca);
  });
}
