object QFTB_02: TQFTB_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 584
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 250
    Text.Strings = (
      '<T1>For the whole 2000-2001 income year, does either of the following'
      'apply?<.>'
      ''
      '<X10>'#149'<X30>You or another person has already claimed 100 per cent'
      '<X30>of FTB for each of your children as a direct payment through'
      '<X30>the Tarvel.'
      ''
      '<X10>'#149'<X30>Another person is claiming, or intends to claim, 100 per'
      '<X30>cent of FTB for each of your children through the tax system.')
  end
end
