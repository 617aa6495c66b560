// test-label: unit
// The names the windows look up by code in their own code (typing a code
// fills the name beside it): every call that names its table, key and name
// columns in the source reads what the dictionary defines, the dictionary
// assembled as the start-up assembles it with every module on.  The search
// fields of the windows are checked as each window shows (janelas_teste.h).
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "app/tests/busca_dicionario.h"
#include "foundation/sessao/sessao.h"
#include "shell/dicionario_inicio.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

// One look-up written in the source: where, and what it reads.
struct BuscaNoCodigo {
  QString onde;
  QString tabela;
  QStringList chaves, nomes;
};

// The literal texts of a list of arguments ("QStringLiteral(\"cod\")", "\"cod\"").
QStringList Literais(const QString& argumentos) {
  QStringList r;
  static const QRegularExpression texto(QStringLiteral(R"re("(\w+)")re"));
  for (auto m = texto.globalMatch(argumentos); m.hasNext();) r << m.next().captured(1);
  return r;
}

// The calls of the look-ups by code whose table is a literal; those that
// take the table from a variable are not read here.
std::vector<BuscaNoCodigo> BuscasDasFontes() {
  static const QString lit = QStringLiteral(R"re((?:QStringLiteral|QString::fromLatin1|QString::fromUtf8)?\(?\s*"(\w+)"\s*\)?)re");
  static const QRegularExpression descricao(QStringLiteral(R"re(BuscarDescricaoCodigo\(\s*%1\s*,\s*%1\s*,[^,]+,\s*%1)re")
                                                .arg(lit));
  static const QRegularExpression preencher(
      QStringLiteral(R"re(PreencherPorCodigo\(\s*%1\s*,\s*\{([^}]*)\}\s*,\s*\{[^}]*\}\s*,\s*\{([^}]*)\})re").arg(lit));
  // The helpers of a window or two that bind a code box to its name box.
  static const QRegularExpression ligar(
      QStringLiteral(R"re(LigarDescricaoCodigo\([^,]+,[^,]+,\s*%1\s*,\s*%1\s*,\s*%1)re").arg(lit));
  static const QRegularExpression descrever(
      QStringLiteral(R"re(\bDescreverCodigo\([^,]+,[^,]+,\s*%1\s*,\s*%1)re").arg(lit));
  std::vector<BuscaNoCodigo> buscas;
  QDirIterator it(PastaTeste::Fontes(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString arquivo = it.next();
    if (arquivo.contains(QStringLiteral("/tests/")) || arquivo.contains(QStringLiteral("/build"))) continue;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString texto = QString::fromUtf8(f.readAll());
    const QString onde = arquivo.mid(PastaTeste::Fontes().size() + 1);
    for (auto m = descricao.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      buscas.push_back({onde, c.captured(1), {c.captured(2)}, {c.captured(3)}});
    }
    for (auto m = ligar.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      buscas.push_back({onde, c.captured(1), {c.captured(2)}, {c.captured(3)}});
    }
    for (auto m = descrever.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      buscas.push_back({onde, c.captured(1), {QStringLiteral("cod")}, {c.captured(2)}});
    }
    for (auto m = preencher.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      buscas.push_back({onde, c.captured(1), Literais(c.captured(2)), Literais(c.captured(3))});
    }
  }
  return buscas;
}

TEST(BuscasNoCodigo, CadaNomeProcuradoPeloCodigoEstaNoDicionario) {
  PastaTeste pasta;
  ModulosTeste modulos;
  tRegCliCad& m = modulos.Atual();
  m.Financeiro = m.Vendas = m.Producao = m.NotaFiscal = m.Hotel = m.Academia = m.Mecanica = true;
  m.Imobiliaria = m.Loteamento = m.Empreendimento = true;
  const auto nada = [](const QString&) {};
  IncorporarPartesDicionario(nada, nada);
  const LeituraDicionario dicionario;

  const std::vector<BuscaNoCodigo> buscas = BuscasDasFontes();
  // The windows' own look-ups are many: a pattern that stopped matching
  // would pass with nothing checked.
  EXPECT_GT(buscas.size(), 60u);
  for (const BuscaNoCodigo& b : buscas) {
    const QString falta = FaltaNoDicionario(dicionario, b.tabela, b.chaves, b.nomes);
    EXPECT_TRUE(falta.isEmpty()) << b.onde.toStdString() << ": " << falta.toStdString();
  }
}

}  // namespace
