#include "production/orders/readings/leitura_funcionario.h"

#include <cmath>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/readings/etiquetas_producao.h"

namespace {

const RecusaSobBloqueio kRetroativo{QStringLiteral("Não pode Alterar!"),
                                    QStringLiteral("Não é possível alterar movimentos com data retroativa.")};
const RecusaSobBloqueio kDocumentoSumiu{QStringLiteral("Não pode Alterar!"),
                                        QStringLiteral("O documento de leitura não existe mais.")};

QVariant OuNulo(std::optional<int> v) { return v ? QVariant(*v) : QVariant(); }

// The document's date under its row lock; refuses a document of an earlier day.
void DocumentoDoDiaBloqueado(int codDoc) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(dat < $2, true)::int from leietipro where cod = $1 for update"),
      {codDoc, Relogio::Hoje()});
  if (r.Linhas() == 0) throw kDocumentoSumiu;
  if (InteiroEm(r, 0, 0)) throw kRetroativo;
}

void SomarAoTotal(int codDoc, const Decimal& qua) {
  ExecutarMeu(QStringLiteral("update leietipro set quatot = coalesce(quatot, 0) + $2 where cod = $1"),
              {codDoc, qua.TextoSimples()});
}

bool FalhaLeitura(const QString& titulo, const std::exception& e) {
  ExibirMensagem(titulo, TextoDaFalha(e), 1, 1);
  return false;
}

}  // namespace

int NovoDocumentoLeitura(std::optional<int> codVen, std::optional<int> codPedPro, const QString& obs) {
  return InteiroEm(ExecutarMeu(QStringLiteral("insert into leietipro (dat, codven, codusu, obs, quatot, codpedpro) "
                                              "values ($1, $2, $3, $4, 0, $5) returning cod"),
                               {Relogio::Hoje(), OuNulo(codVen), Pg.gCodUsuario.toInt(), obs, OuNulo(codPedPro)}),
                   0, 0);
}

std::optional<int> UltimoDocumentoLeitura() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(cod) from leietipro"));
  if (r.Linhas() == 0 || r.Nulo(0, 0)) return std::nullopt;
  return InteiroEm(r, 0, 0);
}

bool RecusarDocumentoRetroativo(const QDate& dat) {
  if (dat.isValid() && dat >= Relogio::Hoje()) return false;
  ExibirMensagem(kRetroativo.titulo, kRetroativo.texto, 1, 1);
  return true;
}

bool InserirItensLeitura(int codDoc, const std::vector<ItemLeitura>& itens) {
  try {
    TransacaoGuarda t;
    DocumentoDoDiaBloqueado(codDoc);
    Decimal total;
    for (const ItemLeitura& i : itens) {
      ExecutarMeu(QStringLiteral("insert into iteleietipro (codleietipro, codpedpro, codmer, coddetope, qua) "
                                 "values ($1, $2, $3, $4, $5)"),
                  {codDoc, OuNulo(i.codPedPro), i.codMer, OuNulo(i.codDetOpe), i.qua.TextoSimples()});
      total = total + i.qua;
    }
    SomarAoTotal(codDoc, total);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaLeitura(QStringLiteral("Erro ao inserir!"), e);
  }
}

bool LerEtiquetaFuncionario(int codDoc, const QString& codigo) {
  const auto etiqueta = LerEtiquetaEtapa(codigo);
  if (!etiqueta) {
    ExibirMensagem(QStringLiteral("Código incorreto!"), QStringLiteral("Você digitou um código de barras incorreto."),
                   1, 1);
    return false;
  }
  return InserirItensLeitura(codDoc,
                             {{etiqueta->codPedPro, etiqueta->codMer, etiqueta->codDetOpe, Decimal(etiqueta->qua)}});
}

bool LerEtiquetaEficiencia(int codDoc) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0) from itetra i where i.codmer is not null and i.codtra = "
                     "(select min(t.cod) from transfer t join leietipro d on d.codpedpro = t.codpedpro "
                     "where d.cod = $1) order by i.cod"),
      {codDoc});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Sem transferência"),
                   QStringLiteral("A ordem de produção não tem transferência com itens."), 3, 1);
    return false;
  }
  std::vector<ItemLeitura> itens;
  for (int l = 0; l < r.Linhas(); ++l) itens.push_back({std::nullopt, InteiroEm(r, l, 0), std::nullopt, DecimalEm(r, l, 1)});
  return InserirItensLeitura(codDoc, itens);
}

bool ExcluirItemLeitura(int codDoc, int codItem) {
  try {
    TransacaoGuarda t;
    DocumentoDoDiaBloqueado(codDoc);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("delete from iteleietipro where cod = $1 and codleietipro = $2 returning coalesce(qua, 0)"),
        {codItem, codDoc});
    if (r.Linhas()) SomarAoTotal(codDoc, -DecimalEm(r, 0, 0));
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaLeitura(QStringLiteral("Não pode excluir!"), e);
  }
}

bool ExcluirDocumentoLeitura(int codDoc) {
  try {
    TransacaoGuarda t;
    ExecutarMeu(QStringLiteral("select 1 from leietipro where cod = $1 for update"), {codDoc});
    ExecutarMeu(QStringLiteral("delete from iteleietipro where codleietipro = $1"), {codDoc});
    ExecutarMeu(QStringLiteral("delete from leietipro where cod = $1"), {codDoc});
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    return FalhaLeitura(QStringLiteral("Não pode excluir!"), e);
  }
}

QString AcrescentarTamanho(const QString& tamanhos, const QString& tamanho) {
  bool numero = false;
  const double valor = tamanho.trimmed().toDouble(&numero);
  const long arredondado = numero ? std::lround(valor) : 0;
  const QString texto = arredondado ? QString::number(arredondado) : QString();
  return tamanhos + texto.rightJustified(5, u' ');
}
