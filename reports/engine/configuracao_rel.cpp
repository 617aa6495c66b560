#include "reports/engine/configuracao_rel.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/valor_layout.h"

namespace {
const QString kSecao = QStringLiteral("Configuracoes");

QString Bool(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

int ConfiguracaoRel::Copias() const {
  const int n = InteiroLayout(QuantidadeCopias, 1);
  return n > 0 ? n : 1;
}

ConfiguracaoRel LerConfiguracaoRel(const TIni& ini) {
  ConfiguracaoRel c;
  auto b = [&](const char* chave, bool padrao) { return ini.ReadBool(kSecao, QLatin1String(chave), padrao); };
  auto s = [&](const char* chave, const QString& padrao) {
    return ini.ReadString(kSecao, QLatin1String(chave), padrao);
  };
  c.Matricial = b("Matricial", false);
  c.Arquivo = b("Arquivo", false);
  c.SomentePrimeiroCabecalho = b("SomentePrimeiroCabecalho", false);
  c.PPLA = b("PPLA", false);
  if (c.PPLA) c.Matricial = true;
  c.Ejetar = b("Ejetar", true);
  c.AtivarPDF = b("AtivarPDF", false);
  c.AtivarPDF2 = b("AtivarPDF2", false);
  c.Paisagem = b("Paisagem", false);
  c.TamPapPad = b("TamPapPad", false);
  c.FinalRelatorioNoRodape = b("FinalRelatorioNoRodape", true);
  c.MeiaPagina = b("MeiaPagina", false);
  c.PorUsuario = b("PorUsuario", false);
  c.Inicializacao = s("Inicializacao", {});
  c.QuantidadeCopias = s("QuantidadeCopias", {});
  c.Saida = s("Saida", {});
  c.Width = s("Width", QStringLiteral("2159"));
  c.Height = s("Height", QStringLiteral("2794"));
  c.PageSize = s("PageSize", QStringLiteral("1"));
  return c;
}

QString ChaveImpressoraRel(const ConfiguracaoRel& c) {
  return QStringLiteral("Impressora.") + (c.PorUsuario ? Pg.gCodUsuario : Pg.gNomeComputador);
}

void GravarConfiguracaoRel(TIni& ini, const ConfiguracaoRel& c) {
  // An empty text leaves no key (writing it empty would remove a key that
  // exists and add one that does not, so saves would not settle).
  auto w = [&](const char* chave, const QString& v) {
    const QString k = QLatin1String(chave);
    if (!v.isEmpty() || ini.ReadString(kSecao, k, QStringLiteral("#")) != QLatin1String("#")) ini.WriteString(kSecao, k, v);
  };
  w("Width", c.Width);
  w("Height", c.Height);
  w("PageSize", c.PageSize);
  w("Paisagem", Bool(c.Paisagem));
  w("Matricial", Bool(c.Matricial));
  w("PPLA", Bool(c.PPLA));
  w("Arquivo", Bool(c.Arquivo));
  w("SomentePrimeiroCabecalho", Bool(c.SomentePrimeiroCabecalho));
  w("FinalRelatorioNoRodape", Bool(c.FinalRelatorioNoRodape));
  w("MeiaPagina", Bool(c.MeiaPagina));
  w("Ejetar", Bool(c.Ejetar));
  w("AtivarPdf", Bool(c.AtivarPDF));
  w("AtivarPdf2", Bool(c.AtivarPDF2));
  w("Inicializacao", c.Inicializacao);
  w("QuantidadeCopias", c.QuantidadeCopias);
  w("Saida", c.Saida);
}
