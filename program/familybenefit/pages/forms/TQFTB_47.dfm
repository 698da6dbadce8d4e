object QFTB_47: TQFTB_47
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 583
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
      'Spousal maintenance may affect the family tax benefit of:'
      'SNames'
      ''
      'Did any of the listed individuals receive spousal maintenance during the'
      '2000-2001 income year?')
    TabOrder = 0
  end
end
