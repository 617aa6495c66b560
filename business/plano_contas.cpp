#include "business/plano_contas.h"

#include "business/sql_meu.h"

QString RaizCodigoPlano(const QString& codSeq) {
  const QString c = codSeq.trimmed();
  const int ponto = c.indexOf(u'.');
  return ponto < 0 ? c : c.left(ponto);
}

QString NaturezaPlano(const QString& codSeq) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select upper(trim(coalesce(credeb, ''))) from placon "
                                                   "where trim(codseq) = $1 order by cod limit 1"),
                                    {RaizCodigoPlano(codSeq)});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

int NivelPlanoContas(const QString& codSeq) {
  QString resto = codSeq.trimmed();
  int nivel = 0;
  while (!resto.isEmpty()) {
    ++nivel;
    const int ponto = resto.indexOf(u'.');
    resto = ponto < 0 ? QString() : resto.mid(ponto + 1);
  }
  return nivel;
}

QString CodigoPaiPlanoContas(const QString& codSeq) {
  const QString c = codSeq.trimmed();
  const int ponto = c.lastIndexOf(u'.');
  return ponto < 0 ? QString() : c.left(ponto);
}

namespace {
struct PercursoPlano {
  const std::vector<LinhaArvorePlano>& linhas;
  std::vector<NoArvore> nos;
  size_t i = 0;

  int Nivel(size_t k) const { return NivelPlanoContas(linhas[k].codSeq); }
  int Acrescentar(int pai) {
    nos.push_back({static_cast<int>(i), pai});
    return static_cast<int>(nos.size()) - 1;
  }
  // The rows of level nivel that follow, under no (-1: the top).
  void Filhos(int no, int nivel) {
    int ultimo = -1;
    while (i < linhas.size()) {
      if (linhas[i].ativo && Nivel(i) == nivel) ultimo = Acrescentar(no);
      ++i;
      if (i < linhas.size() && Nivel(i) > nivel) Filhos(ultimo, nivel + 1);
      if (i < linhas.size() && Nivel(i) < nivel) return;
    }
  }
  void Raizes() {
    int raiz = -1;
    while (i < linhas.size()) {
      const LinhaArvorePlano& l = linhas[i];
      if (l.codPai == 0 && l.ativo && Nivel(i) == 1) raiz = Acrescentar(-1);
      ++i;
      if (i < linhas.size() && Nivel(i) != 1) Filhos(raiz, Nivel(i));
    }
  }
};
}  // namespace

std::vector<NoArvore> ArvorePlanoContas(const std::vector<LinhaArvorePlano>& linhas) {
  PercursoPlano p{linhas, {}};
  p.Raizes();
  return p.nos;
}

bool NaturezaCabeNoMovimento(int tipMov, const QString& natureza) {
  if (natureza.isEmpty()) return true;
  if (tipMov == 3) return natureza == QStringLiteral("C");
  return natureza == QStringLiteral("D");
}
