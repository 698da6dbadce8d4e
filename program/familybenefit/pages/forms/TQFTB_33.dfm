object QFTB_33: TQFTB_33
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Maintenance Information not Required'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 574
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<s0><T1>Spousal maintenance information not required<.>'
      ''
      'The maintenance received by you or your spouse does not affect your'
      'family tax benefit, so no spousal maintenance information is needed.'
      '<s1><T1>Dependant maintenance information not required<.>'
      ''
      'The maintenance received for your dependants does not affect your'
      'family tax benefit, so no maintenance information is needed for them.'
      '<s2><T1>Maintenance information not required<.>'
      ''
      'Neither spousal maintenance nor maintenance received for your'
      'dependants affects your family tax benefit, so no maintenance'
      'information is needed.')
  end
end
