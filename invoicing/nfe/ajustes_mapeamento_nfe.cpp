// The mapping's settings, read with the character case as stored.
#include "invoicing/nfe/ajustes_mapeamento_nfe.h"

#include "foundation/ini/ini.h"

namespace {

struct ChaveTextoMapeamento {
  const char* chave;
  QString AjustesMapeamentoNFe::*campo;
};

const ChaveTextoMapeamento ChavesEmitenteMapeamento[] = {
    {"CNPJ", &AjustesMapeamentoNFe::cnpj},         {"IE", &AjustesMapeamentoNFe::ie},
    {"IEST", &AjustesMapeamentoNFe::iest},         {"RazaoSocial", &AjustesMapeamentoNFe::razaoSocial},
    {"Fantasia", &AjustesMapeamentoNFe::fantasia}, {"Fone", &AjustesMapeamentoNFe::fone},
    {"CEP", &AjustesMapeamentoNFe::cep},           {"Logradouro", &AjustesMapeamentoNFe::logradouro},
    {"Numero", &AjustesMapeamentoNFe::numero},     {"Complemento", &AjustesMapeamentoNFe::complemento},
    {"Bairro", &AjustesMapeamentoNFe::bairro},     {"Cidade", &AjustesMapeamentoNFe::cidade},
    {"UF", &AjustesMapeamentoNFe::uf},
};

const ChaveTextoMapeamento ChavesRespTecMapeamento[] = {
    {"CNPJ", &AjustesMapeamentoNFe::respCnpj},
    {"Contato", &AjustesMapeamentoNFe::respContato},
    {"Email", &AjustesMapeamentoNFe::respEmail},
    {"Fone", &AjustesMapeamentoNFe::respFone},
};

}  // namespace

AjustesMapeamentoNFe LerAjustesMapeamentoNFe(const QString& arquivoNFe, const QDate& hoje) {
  AjustesMapeamentoNFe a;
  a.datEntCon = hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
  const TIni ini(arquivoNFe);
  const QString emitente = QStringLiteral("Emitente");
  for (const ChaveTextoMapeamento& c : ChavesEmitenteMapeamento)
    a.*c.campo = ini.ReadString(emitente, QLatin1String(c.chave), a.*c.campo);
  a.codCidade = ini.ReadInteger(emitente, QStringLiteral("CodCidade"), 0);
  a.crt = ini.ReadInteger(emitente, QStringLiteral("CRT"), 0);
  a.ufWebService = ini.ReadString(QStringLiteral("WebService"), QStringLiteral("UF"), a.ufWebService);
  a.danfe = ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("DANFE"), 0);
  const QString nfce = QStringLiteral("NFC-e");
  a.horEntCon = ini.ReadString(nfce, QStringLiteral("HorEntcon"), a.horEntCon);
  a.datEntCon = ini.ReadString(nfce, QStringLiteral("DatEntcon"), a.datEntCon);
  a.motEntCon = ini.ReadString(nfce, QStringLiteral("MotEntcon"), a.motEntCon);
  const TIni config(QStringLiteral("\\ini\\config.ini"));
  for (const ChaveTextoMapeamento& c : ChavesRespTecMapeamento)
    a.*c.campo = config.ReadString(QStringLiteral("RespTec"), QLatin1String(c.chave));
  return a;
}
