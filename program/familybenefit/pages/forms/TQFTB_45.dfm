object QFTB_45: TQFTB_45
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 576
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object RichEdit1: TRichEdit
    Left = 8
    Top = 8
    Width = 450
    Height = 300
    Color = clWhite
    ReadOnly = True
    TabStop = False
    Lines.Strings = (
      'Maintenance information is required for the following dependants:'
      'DNames'
      ''
      'Did you, your spouse or any of the listed dependants receive, or were you'
      'entitled to receive, maintenance for any of the listed dependants during'
      'the 2000-2001 income year?')
    TabOrder = 0
  end
end
