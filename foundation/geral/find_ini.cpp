#include "foundation/geral/find_ini.h"

#include "foundation/ini/ini.h"

namespace {
DefinicaoFind LerDefinicao(const TIni& ini, const QString& secao) {
  DefinicaoFind d;
  d.secao = secao;
  auto ler = [&](const char* chave) { return ini.ReadString(secao, QLatin1String(chave)); };
  d.cad.NomeCampo = ler("NomeCampo");
  d.cad.tabela = ler("Tabela");
  d.cad.caption = ler("Caption");
  d.cad.Indice = ler("Indice");
  d.cad.Resultado = ler("Resultado");
  d.cad.sql = ler("SQL");
  d.cad.indicef3 = ler("Indicef3");
  d.cad.IndiceSec = ler("IndiceSec");
  d.cad.AbrirDireto = ini.ReadBool(secao, QStringLiteral("AbrirDireto"), false);
  d.cad.Filtrar = ini.ReadBool(secao, QStringLiteral("Filtrar"), true);
  d.detalhes = ler("detalhes");
  for (int j = 0; j < MaximoCamposGrade; ++j) d.campos << ini.ReadString(secao, QStringLiteral("Campo%1").arg(j));
  return d;
}
}  // namespace

std::optional<DefinicaoFind> ProcurarDefinicaoFind(const QString& tabela, const QString& campo) {
  const TIni ini(QStringLiteral("\\ini\\find.ini"));
  const QStringList secoes = ini.ReadSections();
  if (!tabela.isEmpty()) {
    for (const QString& secao : secoes)
      if (ini.ReadString(secao, QStringLiteral("Tabela")).compare(tabela, Qt::CaseInsensitive) == 0)
        return LerDefinicao(ini, secao);
    return std::nullopt;
  }
  if (campo.isEmpty()) return std::nullopt;
  // A section naming the field whole comes first ("CODFOR" is the
  // supplier's, not the payment kind's "CODFORPAGINS"); else one whose names
  // contain it ("CODCAT" in "CODCATINS").  A second box of a field carries
  // a suffix ("eCodCli_n1", the carrier's "eCodFor_ntra"): without a
  // section of its own it looks up what the field names.
  QStringList nomes{campo};
  if (const QString base = campo.section(u'_', 0, 0); !base.isEmpty() && base != campo) nomes << base;
  for (const QString& nome : nomes) {
    for (const QString& secao : secoes)
      for (const QString& n : ini.ReadString(secao, QStringLiteral("NomeCampo")).split(u','))
        if (n.trimmed().compare(nome, Qt::CaseInsensitive) == 0) return LerDefinicao(ini, secao);
    for (const QString& secao : secoes)
      if (ini.ReadString(secao, QStringLiteral("NomeCampo")).contains(nome, Qt::CaseInsensitive))
        return LerDefinicao(ini, secao);
  }
  return std::nullopt;
}

CampoGrade SepararCampoGrade(const QString& texto) {
  const QStringList partes = texto.split(u'|');
  CampoGrade c;
  c.nome = partes.value(0).trimmed();
  c.largura = partes.value(1);
  c.rotulo = partes.value(2);
  c.formato = partes.value(3);
  return c;
}
