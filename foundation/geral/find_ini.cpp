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
  for (const QString& secao : ini.ReadSections()) {
    const QString tabelaSecao = ini.ReadString(secao, QStringLiteral("Tabela"));
    const QString camposSecao = ini.ReadString(secao, QStringLiteral("NomeCampo"));
    // The box's field is one of the section's names, whole: "CODFOR" is not
    // the payment kind's "CODFORPAGINS".
    bool nomeado = false;
    for (const QString& nome : camposSecao.split(u','))
      nomeado = nomeado || nome.trimmed().compare(campo, Qt::CaseInsensitive) == 0;
    const bool serve = !tabela.isEmpty() ? tabelaSecao.compare(tabela, Qt::CaseInsensitive) == 0
                                         : !campo.isEmpty() && nomeado;
    if (serve) return LerDefinicao(ini, secao);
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
