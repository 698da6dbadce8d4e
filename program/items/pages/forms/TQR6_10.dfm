object QR6_10: TQR6_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T4 - Tax Offsets - 30% Private Health Insurance Rebate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 214
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>T4 - 30% private health insurance rebate<.>'
      ''
      'Did you pay the premium, or did your employer pay it for you, for an'
      'appropriate private health insurance policy during 2000-2001?'
      ''
      'An appropriate policy is hospital cover, ancillary cover or combined'
      'hospital and ancillary cover with a registered health fund.')
  end
end
