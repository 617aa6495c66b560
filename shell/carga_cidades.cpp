// The city list (Cidade, \CIDADE.txt) and the clean-up of cities without an
// IBGE code.
#include <QFile>
#include <QHash>
#include <QString>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/texto/aparar.h"
#include "foundation/texto/separar.h"
#include "shell/carga_arquivo.h"
#include "shell/tabelas_referencia.h"

namespace {
const QString ArquivoCidades = QStringLiteral("\\CIDADE.txt");
const QString PaisBrasil = QStringLiteral("1058");

struct CidadeGravada {
  QString cod, cid, uf, codIbg, codPai;
};

// One line of the file: name, state, IBGE code and country code.
struct CidadeArquivo {
  QString cid, uf, codIbg, codPai;
};

// The first item missing from the line, in the order the file gives them;
// empty when the line is complete.
QString ItemFaltanteCidade(const CidadeArquivo& c) {
  if (c.cid.isEmpty()) return QStringLiteral("O nome da cidade não foi informado no arquivo.");
  if (c.uf.isEmpty()) return QStringLiteral("O estado(UF) da cidade não foi informado no arquivo.");
  if (c.codIbg.isEmpty()) return QStringLiteral("O código do IBGE da cidade não foi informado no arquivo.");
  if (c.codPai.isEmpty()) return QStringLiteral("O código do país da cidade não foi informado no arquivo.");
  return {};
}

// The cities read once, in name order, with what finds them: the IBGE code
// (Brazilian lines) and the name with the state (foreign lines).  The first
// city of a key, in name order, is the one a line updates.
class CargaCidades {
public:
  CargaCidades()
      : tamanhoCid_(TamanhoColunaCarga(QStringLiteral("cidade"), QStringLiteral("cid"))),
        tamanhoUf_(TamanhoColunaCarga(QStringLiteral("cidade"), QStringLiteral("uf"))) {
    // char(n) pads with blanks: a stored text is compared as the line reads.
    const ResultadoPg r = ExecutarPg(
        *Conexao, QStringLiteral("select cod, cid, uf, codibg, codpai from cidade order by cid, cod"));
    for (int i = 0; i < r.Linhas(); ++i)
      Indexar(CidadeGravada{r.Texto(i, 0), RemoverEspacosDireita(r.Texto(i, 1)), RemoverEspacosDireita(r.Texto(i, 2)),
                            r.Texto(i, 3), r.Texto(i, 4)});
  }

  void Importar(QString linha) {
    if (linha.trimmed().isEmpty()) return;
    CidadeArquivo c;
    SepararTexto(linha, {&c.cid, &c.uf, &c.codIbg, &c.codPai}, QStringLiteral("|"));
    const QString falta = ItemFaltanteCidade(c);
    if (!falta.isEmpty()) {
      AvisarLinhaCarga(QStringLiteral("Erro na importação de novas cidades"), falta);
      return;
    }
    if (tamanhoCid_ > 0) c.cid = c.cid.left(tamanhoCid_);
    if (tamanhoUf_ > 0) c.uf = c.uf.left(tamanhoUf_);
    const int i = Procurar(c);
    if (i < 0)
      Inserir(c);
    else
      Atualizar(static_cast<size_t>(i), c);
  }

private:
  static QString ChaveNomeUf(const QString& cid, const QString& uf) { return cid + QLatin1Char('\n') + uf; }
  static QString InteiroCidade(const QString& codIbg) {
    bool ok = false;
    const qint64 n = codIbg.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QString();
  }

  int Procurar(const CidadeArquivo& c) const {
    if (c.codPai.trimmed() != PaisBrasil) return porNomeUf_.value(ChaveNomeUf(c.cid, c.uf), -1);
    const QString ibge = InteiroCidade(c.codIbg);
    return ibge.isEmpty() ? -1 : porIbge_.value(ibge, -1);
  }

  // Each key keeps the first city that had it.
  void Indexar(const CidadeGravada& g) {
    const int i = static_cast<int>(cidades_.size());
    cidades_.push_back(g);
    const QString ibge = InteiroCidade(g.codIbg);
    if (!ibge.isEmpty() && !porIbge_.contains(ibge)) porIbge_.insert(ibge, i);
    const QString nomeUf = ChaveNomeUf(g.cid, g.uf);
    if (!porNomeUf_.contains(nomeUf)) porNomeUf_.insert(nomeUf, i);
  }

  void Inserir(const CidadeArquivo& c) {
    QString cod;
    if (GravarLinhaCarga(QStringLiteral("insert into cidade (cid, codibg, uf, codpai) values ($1, $2, $3, $4) "
                                        "returning cod"),
                         {c.cid, c.codIbg, c.uf, c.codPai}, &cod))
      Indexar(CidadeGravada{cod, c.cid, c.uf, InteiroCidade(c.codIbg), InteiroCidade(c.codPai)});
  }

  // A city that already reads as the line is left as it is.
  void Atualizar(size_t i, const CidadeArquivo& c) {
    CidadeGravada& g = cidades_[i];
    if (g.cid == c.cid && g.uf == c.uf && g.codIbg == InteiroCidade(c.codIbg) && g.codPai == InteiroCidade(c.codPai)) return;
    if (!GravarLinhaCarga(QStringLiteral("update cidade set cid = $1, codibg = $2, uf = $3, codpai = $4 where cod = $5"),
                          {c.cid, c.codIbg, c.uf, c.codPai, g.cod}))
      return;
    const int indice = static_cast<int>(i);
    if (porIbge_.value(g.codIbg, -1) == indice) porIbge_.remove(g.codIbg);
    if (porNomeUf_.value(ChaveNomeUf(g.cid, g.uf), -1) == indice) porNomeUf_.remove(ChaveNomeUf(g.cid, g.uf));
    g = CidadeGravada{g.cod, c.cid, c.uf, InteiroCidade(c.codIbg), InteiroCidade(c.codPai)};
    if (!g.codIbg.isEmpty() && !porIbge_.contains(g.codIbg)) porIbge_.insert(g.codIbg, indice);
    const QString nomeUf = ChaveNomeUf(g.cid, g.uf);
    if (!porNomeUf_.contains(nomeUf)) porNomeUf_.insert(nomeUf, indice);
  }

  int tamanhoCid_, tamanhoUf_;
  std::vector<CidadeGravada> cidades_;
  QHash<QString, int> porIbge_, porNomeUf_;
};

// A city without an IBGE code goes only when no customer, active or not,
// refers to it: deleting a city still in use would leave its customers
// pointing nowhere.
void LimparCidadesSemIbge() {
  if (ExisteColuna(QStringLiteral("cliente"), QStringLiteral("codcid")))
    Conexao->ExecSQL(QStringLiteral("delete from cidade where codibg is null and not exists "
                                    "(select 1 from cliente where cliente.codcid = cidade.cod)"));
  else
    Conexao->ExecSQL(QStringLiteral("delete from cidade where codibg is null"));
}
}  // namespace

void ImportarCidades() {
  const QString arquivo = ResolverCaminho(ArquivoCidades);
  if (!QFile::exists(arquivo)) return;
  const QStringList linhas = LinhasArquivoCarga(ArquivoCidades);
  CargaCidades carga;
  for (const QString& linha : linhas) carga.Importar(linha);
  QFile::remove(arquivo);
  LimparCidadesSemIbge();
}
