object QFTB_51: TQFTB_51
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 542
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<S12;T1>Your FTB claim in nine steps<.>'
      ''
      'The claim takes you through the steps below. Click a step to read'
      'more about it.'
      ''
      '<X10>1.<X30;J511;C12;T4>Eligibility for FTB through the tax system<.>'
      '<X10>2.<X30;J552;C12;T4>Periods when you were not eligible<.>'
      '<X10>3.<X30;J525;C12;T4>Your personal details<.>'
      '<X10>4.<X30;J506;C12;T4>Details of your spouse or former spouses<.>'
      '<X10>5.<X30;J555;C12;T4>Your marital status during the year<.>'
      '<X10>6.<X30;J544;C12;T4>Special circumstances<.>'
      '<X10>7.<X30;J550;C12;T4>Details of your dependants<.>'
      '<X10>8.<X30;J573;C12;T4>Maintenance income<.>'
      '<X10>9.<X30;J546;C12;T4>Your completed claim<.>')
  end
end
