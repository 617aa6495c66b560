#include "purchasing/quotation/ordem_cotacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <optional>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/texto/filtros.h"
#include "purchasing/quotation/arquivo_cot.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"

namespace {
// The quotation file itself, unless a test puts something in its place.
bool GravarCotPadrao(TMovCot& f, const QString& caminho, QString* erro) {
  return GravarArquivoCot(f, caminho, erro, f.vExdTet);
}

bool LerCotPadrao(TMovCot& f, const QString& caminho, QString* erro) { return LerArquivoCot(*f.cotacao, caminho, erro); }

GravadorCotacao& GravadorOrdemCotacao() {
  static GravadorCotacao g = GravarCotPadrao;
  return g;
}

LeitorCotacao& LeitorOrdemCotacao() {
  static LeitorCotacao l = LerCotPadrao;
  return l;
}

QString RemoverPrimeiroOrdemCotacao(QString s, QChar c) {
  const int i = s.indexOf(c);
  if (i >= 0) s.remove(i, 1);
  return s;
}

// The requisition item of a grid row, locked: the one the row kept first,
// else the first of the same product in the same requisition.  0 when
// missing.
int TravarItemRequisicaoCotacao(const ItemRequisicaoCotacao& i, const QString& condicao = {}) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from itecot where codmer = $1 and codcot = $2 ") + condicao +
                                        QStringLiteral(" order by cod <> $3, cod limit 1 for update"),
                                    {i.CodMer, i.CodCot, i.CodIteCot});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}
}  // namespace

void DefinirGravadorCotacao(GravadorCotacao gravador) {
  GravadorOrdemCotacao() = gravador ? std::move(gravador) : GravadorCotacao(GravarCotPadrao);
}
void DefinirLeitorCotacao(LeitorCotacao leitor) {
  LeitorOrdemCotacao() = leitor ? std::move(leitor) : LeitorCotacao(LerCotPadrao);
}

bool GravarArquivoCotacao(TMovCot& f, const QString& caminho, QString* erro) {
  return GravadorOrdemCotacao()(f, caminho, erro);
}

bool LerArquivoCotacao(TMovCot& f, const QString& caminho, QString* erro) {
  return LeitorOrdemCotacao()(f, caminho, erro);
}

QString NomeArquivoCotacao(const QString& nome) {
  return RemoverAcentos(RemoverPrimeiroOrdemCotacao(RemoverPrimeiroOrdemCotacao(nome, u'-'), u'/'));
}

QString ArquivoTextoCotacao(const QString& centroCusto, const QDate& hoje) {
  QString centro = centroCusto;
  centro.replace(u'.', u'_').replace(u' ', u'_');
  QString data = hoje.toString(QStringLiteral("dd/MM/yyyy"));
  data.replace(u':', u'_').replace(u'/', u'_').replace(u' ', u'_');
  return QStringLiteral("\\Cotacao_") + NomeArquivoCotacao(centro + u'_' + data.trimmed()) + QStringLiteral(".txt");
}

QString NomeCentroCotacao(int codCenCus) {
  return TextoEm(ExecutarMeu(QStringLiteral("select coalesce((select cencus from cencus where cod = $1), '')"), {codCenCus}), 0,
                 0);
}

Decimal ArredondarParCotacao(const Decimal& v) {
  const std::int64_t bruto = v.Bruto(), escala = Decimal::Escala;
  std::int64_t inteiro = bruto / escala, resto = bruto % escala;
  if (resto < 0) resto += escala, --inteiro;
  if (resto > escala / 2 || (resto == escala / 2 && inteiro % 2 != 0)) ++inteiro;
  return Decimal::DeBruto(inteiro * escala);
}

Decimal ValorBrutoCotacao(const Decimal& total, const Decimal& perDes) {
  const Decimal cem(100);
  if (perDes == Decimal() || perDes >= cem) return total;
  return (total * cem / (cem - perDes)).Arredondar(2);
}

bool GravarOrdemCotacao(OrdemCotacao& o, QString& erro) {
  o.CodOrdCom = 0;
  o.Ordenados.clear();
  // Each ordered item logs inside the transaction: the reason is asked first.
  std::optional<MotivoLogAntecipado> motivo;
  if (!o.Itens.isEmpty()) motivo.emplace(QStringLiteral("Cotacao"), QStringLiteral("Gerou Ordem Compra"));
  try {
    TransacaoGuarda t;
    const int ordem = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into ordcom (dat, codfor, codcencus, obs, codusu, pordes) "
                                   "values ($1, $2, $3, $4, $5, $6) returning cod"),
                    {o.Dat, o.CodFor, o.CodCenCus > 0 ? QVariant(o.CodCenCus) : QVariant(), o.Obs,
                     o.CodUsu > 0 ? QVariant(o.CodUsu) : QVariant(), QVariant::fromValue(o.PerDes)}),
        0, 0);
    Decimal total;
    QList<int> ordenados;
    for (const ItemOrdemCotacao& i : o.Itens) {
      // Settled meanwhile by another workstation: not ordered twice.
      const int requisicao =
          TravarItemRequisicaoCotacao({i.CodIteCot, i.CodMer, i.CodCot}, QStringLiteral("and coalesce(envreqcom, 0) <> 1"));
      if (requisicao == 0) continue;
      ExecutarMeu(QStringLiteral("insert into iteordcom (codordcom, codmer, val, quaped, quaent, obs) "
                                 "values ($1, $2, $3, $4, 0, $5)"),
                  {ordem, i.CodMer, QVariant::fromValue(i.Val), QVariant::fromValue(i.QuaCot), i.DesIte.left(100)});
      total += i.QuaCot * i.Val;
      ExecutarMeu(QStringLiteral("update itecot set envreqcom = 1 where cod = $1"), {requisicao});
      RegistrarLogOperacao(QStringLiteral("Cotacao"), QString::number(requisicao), QStringLiteral("Gerou Ordem Compra"), {},
                           {}, {});
      ordenados << i.CodIteCot;
    }
    ExecutarMeu(QStringLiteral("update ordcom set valbru = $1 where cod = $2"),
                {QVariant::fromValue(ValorBrutoCotacao(total, o.PerDes)), ordem});
    t.Confirmar();
    o.CodOrdCom = ordem;
    o.Ordenados = ordenados;
    return true;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
}

bool MarcarAcimaTetoCotacao(const QList<ItemRequisicaoCotacao>& itens, const QString& obs, QString& erro) {
  std::optional<MotivoLogAntecipado> motivo;
  if (!itens.isEmpty()) motivo.emplace(QStringLiteral("Cotacao"), QStringLiteral("Exedeu Teto"));
  try {
    TransacaoGuarda t;
    for (const ItemRequisicaoCotacao& i : itens) {
      const int requisicao = TravarItemRequisicaoCotacao(i);
      if (requisicao == 0) continue;
      ExecutarMeu(QStringLiteral("update itecot set exdtet = 1, obs = $1 where cod = $2"), {obs, requisicao});
      RegistrarLogOperacao(QStringLiteral("Cotacao"), QString::number(requisicao), QStringLiteral("Exedeu Teto"), {}, {}, {});
    }
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
}

bool RefazerItensCotacao(const QList<ItemRequisicaoCotacao>& itens, const QString& obs, QString& erro) {
  try {
    TransacaoGuarda t;
    for (const ItemRequisicaoCotacao& i : itens) {
      const int requisicao = TravarItemRequisicaoCotacao(i, QStringLiteral("and exdtet = 1"));
      if (requisicao == 0) continue;
      ExecutarMeu(QStringLiteral("update itecot set exdtet = 0, obs = $1 where cod = $2"), {obs, requisicao});
    }
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return false;
  }
}

QStringList ArquivosDaListaCotacao(const QString& lista) {
  QStringList arquivos;
  for (const QString& a : lista.split(u';'))
    if (!a.trimmed().isEmpty()) arquivos << a.trimmed();
  return arquivos;
}

QStringList MoverParaTetoCotacao(const QStringList& arquivos) {
  const QString teto = ResolverCaminho(QStringLiteral("\\eTeto"));
  QDir().mkpath(teto);
  QStringList naoMovidos;
  for (const QString& a : arquivos) {
    const QString origem = ResolverCaminho(a);
    const QString destino = teto + u'/' + QFileInfo(origem).fileName();
    if (!QFile::exists(destino)) QFile::copy(origem, destino);
    if (QFile::exists(destino) && QFile::remove(origem)) continue;
    naoMovidos << a;
  }
  return naoMovidos;
}
