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
#include <QList>
#include <QString>
#include <QStringList>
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

  // The calls below are answered by devices that have them; a device
  // without them answers as a printer that does not respond (0, and 1 for a
  // text command).
  // The printer's state after a call: acknowledge (6 accepted, 21 refused),
  // two status bytes and, in the extended form, the error code (0 none).
  virtual int RetornoImpressora(int& ack, int& st1, int& st2);
  virtual int RetornoImpressoraEstendido(int& ack, int& st1, int& st2, int& erro);
  // "1" switches the extended state replies on, "0" off.
  virtual int HabilitarRetornoEstendido(const QString& ativo);
  virtual int VerificarEstadoImpressora(int& ack, int& st1, int& st2);
  virtual int LeituraX();
  // The non-fiscal voucher linked to the last coupon (the card slip): opened
  // for a payment form, its amount and the coupon's number, one line of
  // text at a time, the paper cut (modo 0: full cut) and closed.
  virtual int AbrirComprovanteVinculado(const QString& forma, const QString& valor, const QString& numeroCupom);
  virtual int UsarComprovanteVinculado(const QString& texto);
  virtual int AcionarGuilhotina(int modo);
  virtual int FecharComprovanteVinculado();

  // Copies the printer's detail memory into the file arquivo (written whole)
  // for the coupons of a range: tipo "2" by coupon number (primeiro and
  // ultimo whole numbers), "1" by date (dd/mm/yyyy).  usuario is the
  // printer's user number ("1").  A device without the copy answers 0.
  virtual int BaixarMemoria(const QString& arquivo, const QString& tipo, const QString& primeiro,
                            const QString& ultimo, const QString& usuario);

  // The text channel of the desk's older printers.  AbrirPorta answers 1
  // (0: the port cannot be used).  EnviarComando takes one framed command
  // (ESC, the two-digit number and each field ended by "|", ESC) and
  // answers 0 when the printer accepted it, otherwise the printer's error
  // code; the reading commands (26 tax rates, 30 coupon number, 35 serial
  // number) leave their answer as the first line of ArquivoRetornoTexto.
  virtual int AbrirPorta(const QString& porta);
  virtual int FecharPorta();
  virtual int EnviarComando(const QString& comando);

  // The coupon of the alternative printer library, taken when
  // ArquivoMarcadorAlternativo exists in the program folder.  Results 1
  // success, 0 refusal.  Amounts in cents; quantity seven digits with three
  // decimals; aliquota "FF", "II", "NN" or the rate's four digits.
  virtual int AbrirCupomAlternativo(const QString& documento);
  virtual int VenderItemAlternativo(const QString& codigo, const QString& descricao, const QString& aliquota,
                                    const QString& tipoQuantidade, const QString& quantidade, int casasValor,
                                    const QString& valorUnitario, const QString& tipoDesconto,
                                    const QString& desconto);
  virtual int FecharCupomAlternativo(const QString& forma, const QString& acrescimoDesconto,
                                     const QString& valorAcrescimoDesconto, const QString& tipo,
                                     const QString& valorPago, const QString& mensagem);
  virtual int CancelarCupomAlternativo();
};

// The reply file of the text channel and the marker file of the alternative
// library, both in the program folder.
inline constexpr const char* ArquivoRetornoTexto = "\\RetornoImpressora.ret";
inline constexpr const char* ArquivoMarcadorAlternativo = "\\ImpressoraAlternativa.txt";
// ESC, every field followed by "|", ESC: campos[0] is the command's number.
QString MontarComandoFiscal(const QStringList& campos);
// What a failed reading of the serial number (NumeroSerie answering 0 or
// less) means; empty for a result it does not name.
QString ErroNumeroSerieImpressora(int retorno);

using FabricaImpressoraFiscal = std::function<std::unique_ptr<ImpressoraFiscal>(const QString& porta)>;

// The printer on the port; the simulated device unless a factory is set.
std::unique_ptr<ImpressoraFiscal> AbrirImpressoraFiscal(const QString& porta);
// Installs fabrica (empty: the simulated device again).
void DefinirFabricaImpressoraFiscal(FabricaImpressoraFiscal fabrica);

class Decimal;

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
  int RetornoImpressora(int& ack, int& st1, int& st2) override;
  int RetornoImpressoraEstendido(int& ack, int& st1, int& st2, int& erro) override;
  int HabilitarRetornoEstendido(const QString& ativo) override;
  int VerificarEstadoImpressora(int& ack, int& st1, int& st2) override;
  int LeituraX() override;
  int AbrirComprovanteVinculado(const QString& forma, const QString& valor, const QString& numeroCupom) override;
  int UsarComprovanteVinculado(const QString& texto) override;
  int AcionarGuilhotina(int modo) override;
  int FecharComprovanteVinculado() override;
  // The copy holds a first line "MFD <serial number>" and then, in the
  // journal's order, every coupon of the range as the journal shows it,
  // from its heading to its end (and its cancellation), in Windows-1252.
  int BaixarMemoria(const QString& arquivo, const QString& tipo, const QString& primeiro, const QString& ultimo,
                    const QString& usuario) override;
  int AbrirPorta(const QString& porta) override;
  int FecharPorta() override;
  int EnviarComando(const QString& comando) override;
  int AbrirCupomAlternativo(const QString& documento) override;
  int VenderItemAlternativo(const QString& codigo, const QString& descricao, const QString& aliquota,
                            const QString& tipoQuantidade, const QString& quantidade, int casasValor,
                            const QString& valorUnitario, const QString& tipoDesconto, const QString& desconto) override;
  int FecharCupomAlternativo(const QString& forma, const QString& acrescimoDesconto,
                             const QString& valorAcrescimoDesconto, const QString& tipo, const QString& valorPago,
                             const QString& mensagem) override;
  int CancelarCupomAlternativo() override;

  // The tax rates programmed in the device, in hundredths (1800 is 18,00 %);
  // a new device has 18, 12 and 7.
  void ProgramarAliquotas(const QList<int>& centesimos);

private:
  // The coupon steps shared by the three ways in.
  int VenderItemComum(const QString& codigo, const QString& descricao, const QString& aliquota,
                      const Decimal& quantidade, const Decimal& valorUnitario, const Decimal& desconto);
  int IniciarFechamentoComum(bool acrescimo, const Decimal& ajuste);
  int PagarComum(const QString& forma, const Decimal& valor);
  int TerminarFechamentoComum(const QString& mensagem);
  QList<int> Aliquotas() const;
  // The text channel's commands.
  int ComandoTexto(const QStringList& campos);
  int ComandoCupomTexto(int numero, const QStringList& campos);
  bool GravarRetornoTexto(const QString& linha);

  QString Ler(const QString& chave, const QString& padrao) const;
  void Gravar(const QString& chave, const QString& valor);
  QString Estado() const;
  void Diario(const QString& texto);

  QString porta_;
  QString memoria_;
  QString diario_;
};
