object QR6_11: TQR6_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T4 - Tax Offsets - 30% Private Health Insurance Rebate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1019
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 220
    Text.Strings = (
      '<S12;T1>T4 - 30% private health insurance rebate<.>'
      ''
      'Did you receive your full entitlement to the 30% private health'
      'insurance tax offset from all your health funds or Medicare?'
      ''
      'If the statement from your health fund shows 0 or nothing at label'
      '<T1>G<.>, you received your full entitlement through reduced premiums.')
  end
end
