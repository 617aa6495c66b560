#pragma once
// The choices of cryptographic, HTTP and XML-signature libraries of the
// certificate, signature and transport facade.  The ordinals are stored in
// configuration INI files: new values go at the end.  On Linux one
// implementation serves every choice.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomIndy, libWinCrypt, libCustom };
enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum class TSSLHttpLib { httpNone, httpOpenSSL, httpWinINet, httpIndy, httpWinHttp };
enum class TSSLXmlSignLib { xsNone, xsLibXml2, xsMsXmlCapicom };
// The protocol of the HTTPS connection; LT_all lets the two sides agree.
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3 };
