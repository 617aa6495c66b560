#include "nfe/model/documentos_nfe.h"

#include "foundation/documentos/cpfcnpj.h"
#include "foundation/documentos/inscricao.h"
#include "foundation/texto/filtros.h"
#include "nfe/model/prefixo_gtin.h"
#include "nfe/model/validacoes_campos.h"

namespace {
bool CpfCnpjComTamanho(const QString& numero, int digitos) {
  const QString d = SomenteNumeros(numero);
  if (d.size() != digitos || !ValidarCpfCnpj(numero)) return false;
  return d.count(d[0]) != d.size();  // one repeated digit is no number
}

bool DigitoGTINConfere(const QString& d) {
  int soma = 0;
  for (qsizetype i = d.size() - 2, peso = 3; i >= 0; --i, peso = 4 - peso) soma += (d[i].unicode() - u'0') * peso;
  return (10 - soma % 10) % 10 == d.back().unicode() - u'0';
}

bool DocumentoValido(TipoDocumentoNFe tipo, const QString& numero, const QString& uf) {
  switch (tipo) {
    case TipoDocumentoNFe::CPF: return CpfCnpjComTamanho(numero, 11);
    case TipoDocumentoNFe::CNPJ: return CpfCnpjComTamanho(numero, 14);
    case TipoDocumentoNFe::InscricaoEstadual: return ValidarInscricaoEstadual(numero, uf);
    case TipoDocumentoNFe::GTIN: {
      const qsizetype n = numero.size();
      return VerificarNumerico(numero) && (n == 8 || n == 12 || n == 13 || n == 14) && DigitoGTINConfere(numero);
    }
    case TipoDocumentoNFe::PrefixoGTIN: return PrefixoGTINAtribuido(numero);
  }
  return false;
}

const char* MotivoDocumento(TipoDocumentoNFe tipo) {
  switch (tipo) {
    case TipoDocumentoNFe::CPF: return "CPF inválido";
    case TipoDocumentoNFe::CNPJ: return "CNPJ inválido";
    case TipoDocumentoNFe::InscricaoEstadual: return "Inscrição Estadual inválida";
    case TipoDocumentoNFe::GTIN: return "GTIN inválido";
    case TipoDocumentoNFe::PrefixoGTIN: return "Prefixo do GTIN inválido";
  }
  return "Documento inválido";
}
}  // namespace

QString ValidarDocumento(TipoDocumentoNFe tipo, const QString& numero, const QString& uf) {
  return DocumentoValido(tipo, numero, uf) ? QString() : QString::fromUtf8(MotivoDocumento(tipo));
}

bool VerificarCPF(const QString& numero) { return ValidarDocumento(TipoDocumentoNFe::CPF, numero).isEmpty(); }
bool VerificarCNPJ(const QString& numero) { return ValidarDocumento(TipoDocumentoNFe::CNPJ, numero).isEmpty(); }
bool VerificarCNPJCPF(const QString& documento) {
  return SomenteNumeros(documento).size() > 11 ? VerificarCNPJ(documento) : VerificarCPF(documento);
}
bool VerificarIE(const QString& ie, const QString& uf) {
  return ValidarDocumento(TipoDocumentoNFe::InscricaoEstadual, ie, uf).isEmpty();
}
bool VerificarGTIN(const QString& gtin) { return ValidarDocumento(TipoDocumentoNFe::GTIN, gtin).isEmpty(); }
bool VerificarPrefixoGTIN(const QString& gtin) {
  return ValidarDocumento(TipoDocumentoNFe::PrefixoGTIN, gtin).isEmpty();
}
