object QCGT_08g: TQCGT_08g
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Contractual rights & leases'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 15
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Contractual rights & leases<.>'
      ''
      'Each CGT event of contractual or other rights or leases is entered on'
      'its own worksheet, over the Sections below. Answer each Section in'
      'turn; the program works out the capital gain or capital loss from'
      'them.'
      ''
      '- Section 1  Registration and acquisition'
      '- Section 2  Calculated/adjusted cost base and reduced cost base'
      '- Section 3  Cost elements'
      '- Section 4  Payment from a lessor for changing a lease'
      '- Section 5  Date of CGT event and capital proceeds'
      '- Section 6  Deferral of gain'
      '- Section 7  Summary')
  end
end
