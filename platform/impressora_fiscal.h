#pragma once
// The fiscal printer (ECF) of a cash desk: one operation per command the
// coupon, the daily reduction and the receipts send it.
//
// Results: 1 or more is success, 0 or less a refusal (the value names the
// reason: -5 the port cannot be opened, for example).  Dates read back are
// six digits "ddmmyy" and times "hhmmss"; "000000" is "none".  Texts are the
// program's own; the device writes them in its code page (Windows-1252).
//
// Linux has no vendor library: ImpressoraFiscalSimulada is a device that
// keeps its memory (serial number, coupon counter, movement date, last
// reduction) in a file per port under the program folder and appends
// whatever it prints to a journal a person can read, both in
// \ImpressoraFiscal\.  Tests install a factory of their own.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class ImpressoraFiscal {
public:
  virtual ~ImpressoraFiscal() = default;

  virtual int NumeroSerie(QString& serie) = 0;
  virtual int AbrirCupom(const QString& cpfCnpj) = 0;
  virtual int NumeroCupom(QString& numero) = 0;
  // Values already written as the coupon asks ("%9.3f" price, "%7.3f"
  // quantity); aliquota is the tax code ("F ", "II", "NN" or a rate).
  virtual int VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                         const QString& valorUnitario, const QString& quantidade, const QString& acrescimo,
                         const QString& desconto, const QString& departamento, const QString& unidade) = 0;
  // acrescimoDesconto "A" or "D"; tipo "$" (a value) or "%".
  virtual int IniciarFechamento(const QString& acrescimoDesconto, const QString& tipo, const QString& valor) = 0;
  virtual int EfetuarPagamento(const QString& forma, const QString& valor) = 0;
  virtual int TerminarFechamento(const QString& mensagem) = 0;
  // Cancels the coupon left open (or the last one closed).
  virtual int CancelarCupom() = 0;

  virtual int DataMovimento(QString& data) = 0;
  virtual int DataUltimaReducao(QString& data) = 0;
  virtual int DataHoraReducao(QString& data, QString& hora) = 0;
  virtual int ReducaoZ(const QString& data, const QString& hora) = 0;

  // The management report (non-fiscal text), given as the bytes to print.
  virtual int RelatorioGerencial(const QByteArray& texto) = 0;
  virtual int FecharRelatorioGerencial() = 0;
};

using FabricaImpressoraFiscal = std::function<std::unique_ptr<ImpressoraFiscal>(const QString& porta)>;

// The printer on the port; the simulated device unless a factory is set.
std::unique_ptr<ImpressoraFiscal> AbrirImpressoraFiscal(const QString& porta);
// Installs fabrica (empty: the simulated device again).
void DefinirFabricaImpressoraFiscal(FabricaImpressoraFiscal fabrica);

class ImpressoraFiscalSimulada : public ImpressoraFiscal {
public:
  explicit ImpressoraFiscalSimulada(const QString& porta);

  // The memory file and the journal of the port ("\ImpressoraFiscal\COM1.ini"
  // and ".txt": the port's letters and digits).
  static QString ArquivoMemoria(const QString& porta);
  static QString ArquivoDiario(const QString& porta);

  int NumeroSerie(QString& serie) override;
  int AbrirCupom(const QString& cpfCnpj) override;
  int NumeroCupom(QString& numero) override;
  int VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                 const QString& valorUnitario, const QString& quantidade, const QString& acrescimo,
                 const QString& desconto, const QString& departamento, const QString& unidade) override;
  int IniciarFechamento(const QString& acrescimoDesconto, const QString& tipo, const QString& valor) override;
  int EfetuarPagamento(const QString& forma, const QString& valor) override;
  int TerminarFechamento(const QString& mensagem) override;
  int CancelarCupom() override;
  int DataMovimento(QString& data) override;
  int DataUltimaReducao(QString& data) override;
  int DataHoraReducao(QString& data, QString& hora) override;
  int ReducaoZ(const QString& data, const QString& hora) override;
  int RelatorioGerencial(const QByteArray& texto) override;
  int FecharRelatorioGerencial() override;

private:
  QString Ler(const QString& chave, const QString& padrao) const;
  void Gravar(const QString& chave, const QString& valor);
  QString Estado() const;
  void Diario(const QString& texto);

  QString porta_;
  QString memoria_;
  QString diario_;
};
